/*
 * Gives a movement step the player's position controller, from the container or directly through
 * Init; the derived steps do nothing while it is empty.
 */
#include "game/world/movement/base_player_movement_controller.h"

#include "game/world/movement/player_position_controller.h"
#include "platform/di/container.h"

namespace game {

void BasePlayerMovementController::Init(PlayerPositionController* positionController) {
  playerPositionController = positionController;
}

void BasePlayerMovementController::Inject(rs::di::Resolver& resolver) {
  Init(resolver.Resolve<PlayerPositionController>());
}

}  // namespace game
