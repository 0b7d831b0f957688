/*
 * Carries the player root along one movement at a time: a path is walked by a routine frame by
 * frame, a straight move by tweens. Starting either one stops a movement still running. Both end
 * in StopMove, which clears the flag behind isMoving.
 */
#include "game/world/movement/player_position_controller.h"

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/log/check.h"
#include "platform/tween/tween_system.h"

namespace game {

void PlayerPositionController::OnCreate() {
  if (!characterController) characterController = Object().GetComponent<rs::physics::CharacterController>();
  RS_CHECK(characterController, "{}: PlayerPositionController has no character controller", Object().Name());
}

rs::Transform* PlayerPositionController::characterRoot() const {
  rs::physics::CharacterController* controller = characterController.Get();
  return controller ? &controller->GetTransform() : nullptr;
}

void PlayerPositionController::DoPath(const rs::SplinePath& spline, const MovementArgs& args) {
  if (_isMoving) StopMove();
  _currentMovementArgs = args;
  _isMoving = true;
  _currentPath = spline;
  _currentDestination = _currentPath->EvaluatePosition(1.0f);
  _movePathRoutine = StartRoutine(MovePathRoutine());
}

rs::Routine PlayerPositionController::MovePathRoutine() {
  rs::Transform* root = characterRoot();
  auto& tweens = GetWorld().System<rs::tween::TweenSystem>();
  if (root) {
    // With SetSpeedBased the last argument is a speed, not a duration: 10 units at speed 5 take 2
    // seconds.
    rs::tween::Tween approach = tweens.Move(*root, _currentPath->EvaluatePosition(0.0f), _currentMovementArgs.speed)
                                    .SetSpeedBased()
                                    .SetEase(rs::tween::Ease::Linear);
    co_await rs::WaitUntil([approach] { return !approach.IsActive(); });
    // The root is the routine owner's own object in a normal rig, but look it up again: it
    // may have been destroyed while the approach ran.
    root = characterRoot();
    float distance = 0.0f;
    const float length = _currentPath->Length();
    while (root && distance < length) {
      root->SetPosition(_currentPath->PointAtDistance(distance));
      // With length 2.5, speed 4 and frames of 0.25 s the root is placed at 0, 1 and 2; at 3 the
      // loop ends.
      distance += _currentMovementArgs.speed * GetWorld().GetClock().DeltaTime();
      co_await rs::NextFrame();
      root = characterRoot();
    }
  }
  // Not snapped to the end: the last position set is the last distance below the length.
  _movePathRoutine = {};  // this routine is ending by itself; StopMove must not stop it
  StopMove();
}

void PlayerPositionController::DoMove(const glm::vec3& targetPoint, const glm::quat& lookAt, const MovementArgs& args) {
  if (_isMoving) StopMove();
  _currentMovementArgs = args;
  _currentDestination = targetPoint;
  _isMoving = true;
  rs::Transform* root = characterRoot();
  auto& tweens = GetWorld().System<rs::tween::TweenSystem>();
  // Takes back the flag set above; otherwise a stage waiting for the player to stop would wait
  // forever.
  if (!root) {
    StopMove();
    return;
  }
  // The callback holds a reference, not a bare pointer, so it does nothing if this controller is
  // gone when the tween completes.
  rs::Ref<PlayerPositionController> self(this);
  tweens.Move(*root, targetPoint, args.speed).SetSpeedBased().SetEase(rs::tween::Ease::Linear).OnComplete([self] {
    if (PlayerPositionController* controller = self.Get()) controller->StopMove();
  });
  if (args.syncRotation) {
    tweens.Rotate(*root, lookAt, glm::distance(root->Position(), targetPoint) / args.speed);
  } else {
    // A 90 degree turn at speed 5 needs 18 seconds; a move that arrives sooner cuts it short,
    // because StopMove kills every tween of the root.
    tweens.Rotate(*root, lookAt, args.speed).SetSpeedBased();
  }
}

void PlayerPositionController::StopMove() {
  if (rs::Transform* root = characterRoot()) {
    GetWorld().System<rs::tween::TweenSystem>().KillTweensOf(*root);
  }
  if (_movePathRoutine) StopRoutine(std::exchange(_movePathRoutine, {}));
  _isMoving = false;
}

}  // namespace game
