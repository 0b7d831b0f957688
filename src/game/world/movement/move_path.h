#pragma once
// Carries the player along a spline, turning once towards an optional look-at orientation.
#include "game/world/movement/base_player_movement_controller.h"
#include "game/world/movement/movement_args.h"
#include "platform/core/transform.h"
#include "platform/spline/spline_path.h"

namespace game {

class MovePath : public BasePlayerMovementController {
 public:
  MovementArgs movementArgs;
  rs::Ref<rs::Transform> lookAt;  // optional
  rs::SplinePath spline;

  void ActivateMovement() override;
};

}  // namespace game
