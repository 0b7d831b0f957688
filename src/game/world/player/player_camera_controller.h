#pragma once
// The view's aim during a fight: turns playerRoot (which carries the camera) towards the living
// enemies on screen; when none is on screen, towards those off the left edge (else the right)
// and holds that turn until within 5 degrees of it; once every enemy is dead, horizontally
// towards the stage's other targets (chests, safes). Stages hand it their entities and turn it
// off while the player is carried along a path. The turn runs on the real clock.
#include <glm/vec3.hpp>

#include <optional>
#include <vector>

#include "platform/core/scene_object.h"

namespace rs {
class Camera;
}

namespace game {

class BaseEntity;
class Enemy;

class PlayerCameraController : public rs::Component {
 public:
  // A remembered off-screen turn is finished once the view is this close to it.
  static constexpr float kPriorityReachedDegrees = 5.0f;

  rs::Ref<rs::Transform> playerRoot;

  void SetEntityFocusList(const std::vector<BaseEntity*>& entities);
  const std::vector<rs::Ref<BaseEntity>>& focusList() const { return _entities; }

 protected:
  void Start() override;
  void Update() override;

 private:
  // The enemies in view, and those off screen on one side too when asked.
  enum class OffScreen { Excluded, LeftToo, RightToo };
  glm::vec3 EnemyAverage(OffScreen offScreen) const;
  glm::vec3 EnemyDirection();
  std::optional<glm::vec3> OthersDirection() const;
  bool AllEnemiesDead() const;

  std::vector<rs::Ref<BaseEntity>> _entities;
  std::vector<rs::Ref<Enemy>> _enemiesList;
  std::vector<rs::Ref<BaseEntity>> _othersList;
  rs::Ref<rs::Camera> _mainCamera;
  glm::vec3 _priorityLookDir{0.0f};
  bool _hasSetEnemyFocus = false;
};

}  // namespace game
