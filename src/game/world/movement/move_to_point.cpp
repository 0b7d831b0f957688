#include "game/world/movement/move_to_point.h"

#include "game/world/movement/player_position_controller.h"
#include "platform/core/scene_object.h"
#include "platform/log/log.h"

namespace game {

void MoveToPoint::ActivateMovement() {
  PlayerPositionController* position = playerPositionController.Get();
  if (!position) return;
  rs::Transform* destination = useSelfAsDestination ? &GetTransform() : targetPoint.Get();
  if (!destination) {
    // Without a destination the player stays put and the stage goes on to its next step.
    rs::log::Error("{}: MoveToPoint has no target point", Object().Name());
    return;
  }
  position->DoMove(destination->Position(), destination->Rotation(), movementArgs);
}

}  // namespace game
