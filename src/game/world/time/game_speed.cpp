/*
 * Translates each wish for a speed into a hold on its own clock layer, and each End method into
 * the release of that same layer, so a missed End leaves the hold in force.
 */
#include "game/world/time/game_speed.h"

#include "platform/core/clock.h"

namespace game {

void GameSpeed::HeadShotSlowMo(rs::Clock& clock) {
  clock.HoldSpeed(kHeadShot, kHeadShotTimeScale, kHeadShotTimeScale * kNormalPhysicsStep);
}

void GameSpeed::EndHeadShotSlowMo(rs::Clock& clock) { clock.ReleaseSpeed(kHeadShot); }

// The step stays at its normal length because scaling it by 0 would leave no step.
void GameSpeed::HitStop(rs::Clock& clock) { clock.HoldSpeed(kHitStop, 0.0f, kNormalPhysicsStep); }

void GameSpeed::EndHitStop(rs::Clock& clock) { clock.ReleaseSpeed(kHitStop); }

void GameSpeed::UpgradeScreenSpeed(rs::Clock& clock) {
  clock.HoldSpeed(kUpgradeScreen, kUpgradeScreenTimeScale, kNormalPhysicsStep);
}

void GameSpeed::EndUpgradeScreenSpeed(rs::Clock& clock) { clock.ReleaseSpeed(kUpgradeScreen); }

void GameSpeed::TutorialFreeze(rs::Clock& clock) { clock.HoldSpeed(kTutorialFreeze, 0.0f, kNormalPhysicsStep); }

void GameSpeed::EndTutorialFreeze(rs::Clock& clock) { clock.ReleaseSpeed(kTutorialFreeze); }

std::vector<std::string> GameSpeed::HeldBy(const rs::Clock& clock) {
  static constexpr const char* kNames[] = {"head shot", "hit stop", "upgrade screen", "tutorial freeze"};
  std::vector<std::string> holders;
  // Walks from the highest layer down, so a head shot under the upgrade screen gives "upgrade
  // screen", "head shot". The names are indexed by layer and must keep the enum's order.
  for (int layer = kTutorialFreeze; layer >= kHeadShot; --layer)
    if (clock.HoldsSpeed(layer)) holders.emplace_back(kNames[layer]);
  return holders;
}

}  // namespace game
