#pragma once
// Moves the player straight to a point and turns them to that point's orientation.
#include "game/world/movement/base_player_movement_controller.h"
#include "game/world/movement/movement_args.h"
#include "platform/core/transform.h"

namespace game {

class MoveToPoint : public BasePlayerMovementController {
 public:
  MovementArgs movementArgs;
  bool useSelfAsDestination = false;  // go to this step's own transform
  rs::Ref<rs::Transform> targetPoint;

  void ActivateMovement() override;
};

}  // namespace game
