#include "game/world/movement/move_path.h"

#include "game/world/movement/player_position_controller.h"
#include "platform/core/world.h"
#include "platform/tween/tween_system.h"

namespace game {

void MovePath::ActivateMovement() {
  PlayerPositionController* position = playerPositionController.Get();
  if (!position) return;
  // The path itself never turns the player: this one turn does, and stopping the movement at
  // the path's end cuts it short if it is still running.
  rs::Transform* root = position->characterRoot();
  rs::Transform* target = lookAt.Get();
  auto& tweens = GetWorld().System<rs::tween::TweenSystem>();
  if (root && target) {
    tweens.KillTweensOf(*root);
    tweens.Rotate(*root, target->Rotation(), movementArgs.rotationSpeed);
  }
  position->DoPath(spline, movementArgs);
}

}  // namespace game
