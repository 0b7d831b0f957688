/*
 * Completes the forced upgrade before returning; the stored callback is emptied first, so it may
 * start another.
 */
#include "game/level/level_end_force_upgrade_manager.h"

#include <utility>

namespace game {

void LevelEndForceUpgradeManager::StartForceUpgradeRoutine(std::function<void()> onCompleted) {
  _completedCallback = std::move(onCompleted);
  if (auto callback = std::exchange(_completedCallback, nullptr)) callback();
}

}  // namespace game
