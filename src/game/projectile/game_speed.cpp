#include "game/projectile/game_speed.h"

#include "platform/core/clock.h"

namespace game {

void GameSpeed::NormalSpeed(rs::Clock& clock) { SetSpeed(clock, 1.0f); }

void GameSpeed::HeadShotSlowMo(rs::Clock& clock) { SetSpeed(clock, kHeadShotTimeScale); }

void GameSpeed::SetSpeed(rs::Clock& clock, float timeScale) {
  clock.SetTimeScale(timeScale);
  clock.SetPhysicsStep(timeScale * kNormalPhysicsStep);
}

}  // namespace game
