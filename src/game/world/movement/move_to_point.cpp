#include "game/world/movement/move_to_point.h"

#include "game/world/movement/player_position_controller.h"
#include "platform/core/scene_object.h"
#include "platform/log/check.h"

namespace game {

void MoveToPoint::ActivateMovement() {
  PlayerPositionController* position = playerPositionController.Get();
  if (!position) return;
  rs::Transform* destination = useSelfAsDestination ? &GetTransform() : targetPoint.Get();
  // Without a destination the player stays put and the stage goes on to its next step.
  RS_CHECK_OR_RETURN(destination, "{}: MoveToPoint has no target point", Object().Name());
  position->DoMove(destination->Position(), destination->Rotation(), movementArgs);
}

}  // namespace game
