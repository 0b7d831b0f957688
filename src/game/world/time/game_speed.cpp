#include "game/world/time/game_speed.h"

#include "platform/core/clock.h"

namespace game {

void GameSpeed::HeadShotSlowMo(rs::Clock& clock) {
  clock.HoldSpeed(kHeadShot, kHeadShotTimeScale, kHeadShotTimeScale * kNormalPhysicsStep);
}

void GameSpeed::EndHeadShotSlowMo(rs::Clock& clock) { clock.ReleaseSpeed(kHeadShot); }

void GameSpeed::UpgradeScreenSpeed(rs::Clock& clock) {
  clock.HoldSpeed(kUpgradeScreen, kUpgradeScreenTimeScale, kNormalPhysicsStep);
}

void GameSpeed::EndUpgradeScreenSpeed(rs::Clock& clock) { clock.ReleaseSpeed(kUpgradeScreen); }

void GameSpeed::TutorialFreeze(rs::Clock& clock) { clock.HoldSpeed(kTutorialFreeze, 0.0f, kNormalPhysicsStep); }

void GameSpeed::EndTutorialFreeze(rs::Clock& clock) { clock.ReleaseSpeed(kTutorialFreeze); }

}  // namespace game
