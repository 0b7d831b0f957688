#pragma once
// Owns the player's motion between fights: along a spline path or straight to a point. All
// motion and turning act on the player root, the transform of the character controller; the
// controller only holds that transform (no collision-driven movement). Motion runs on the game
// clock, so it slows with the time scale.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <optional>

#include "game/world/movement/movement_args.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/physics/character_controller.h"
#include "platform/spline/spline_path.h"

namespace game {

class PlayerPositionController : public rs::Component {
 public:
  // On the player root; the one on this object when left empty.
  rs::Ref<rs::physics::CharacterController> characterController;

  // The path of the last DoPath (null before the first).
  const rs::SplinePath* currentPath() const { return _currentPath ? &*_currentPath : nullptr; }
  // End point of the current or last movement.
  const glm::vec3& currentDestination() const { return _currentDestination; }
  bool isMoving() const { return _isMoving; }
  rs::Transform* characterRoot() const;

  // Follows `spline` (copied: the path stays valid whatever happens to its step) at args.speed.
  void DoPath(const rs::SplinePath& spline, const MovementArgs& args);
  // Moves straight to `targetPoint` and turns to `lookAt`.
  void DoMove(const glm::vec3& targetPoint, const glm::quat& lookAt, const MovementArgs& args);
  // Ends any movement: kills every tween of the root where it stands and stops the path.
  void StopMove();

 protected:
  void OnCreate() override;

 private:
  rs::Routine MovePathRoutine();

  std::optional<rs::SplinePath> _currentPath;
  glm::vec3 _currentDestination{0.0f};
  bool _isMoving = false;
  rs::RoutineHandle _movePathRoutine;
  MovementArgs _currentMovementArgs;
};

}  // namespace game
