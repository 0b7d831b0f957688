/*
 * Each call replaces the whole focus list; even an empty one sets the flag.
 */
#include "game/player/player_camera_controller.h"

#include "game/target/base_entity.h"

namespace game {

void PlayerCameraController::SetEntityFocusList(const std::vector<BaseEntity*>& entities) {
  _entities.assign(entities.begin(), entities.end());
  _hasSetEnemyFocus = true;
}

}  // namespace game
