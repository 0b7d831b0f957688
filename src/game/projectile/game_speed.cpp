/*
 * Changes the clock's speed through holds, each released under the key it was taken with.
 */
#include "game/projectile/game_speed.h"

#include "platform/core/clock.h"

namespace game {

void GameSpeed::HeadShotSlowMo(rs::Clock& clock) {
  // The physics step shrinks with the time scale, so steps come as often in real time as at normal
  // speed.
  clock.HoldSpeed(kHeadShot, kHeadShotTimeScale, kHeadShotTimeScale * kNormalPhysicsStep);
}

void GameSpeed::EndHeadShotSlowMo(rs::Clock& clock) { clock.ReleaseSpeed(kHeadShot); }

void GameSpeed::UpgradeScreenSpeed(rs::Clock& clock, bool held) {
  if (held) clock.HoldSpeed(kUpgradeScreen, kUpgradeScreenTimeScale, kNormalPhysicsStep);
  else clock.ReleaseSpeed(kUpgradeScreen);
}

void GameSpeed::TutorialFreeze(rs::Clock& clock, bool held) {
  if (held) clock.HoldSpeed(kTutorialFreeze, 0.0f, kNormalPhysicsStep);
  else clock.ReleaseSpeed(kTutorialFreeze);
}

}  // namespace game
