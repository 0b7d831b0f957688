#pragma once
// What the autoplay bot sees to shoot. Living enemies (the head first, then the rest of the
// body), chests and safes, and explosive barrels count, each only at points that are on screen,
// clear of the HUD and in plain view: the camera ray through the point must meet the target
// before anything else, as the tap's own aim ray will.
#include <cstddef>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "game/bot/autoplay_tuning.h"
#include "platform/core/ref.h"

namespace rs {
class Camera;
class SceneObject;
class World;
namespace physics {
class Collider;
}
}  // namespace rs

namespace game {

class BaseEntity;
class ExplosiveBarrel;

struct BotShot {
  glm::vec2 screen{0.0f};  // pixels from the bottom-left
  rs::Ref<rs::SceneObject> target;
  bool isHead = false;
};

class BotSight {
 public:
  BotSight(rs::World& world, const AutoplayTuning& tuning) : _world(world), _tuning(tuning) {}

  // The shot to take through `camera` now, or none when nothing is in view. First a barrel
  // whose blast would catch a living enemy, then the enemies nearest first, then chests and
  // safes, then the other barrels.
  std::optional<BotShot> BestShot(const rs::Camera& camera);

  // True when `screen` is on screen, off the HUD, and a tap there would hit `target` first.
  bool HitsFirst(const rs::Camera& camera, glm::vec2 screen, const rs::SceneObject& target);

 private:
  // Lower goes first.
  enum class Priority { ChainBlast, Enemy, MoneyBox, Barrel };
  struct Candidate {
    rs::SceneObject* target = nullptr;
    Priority priority = Priority::Enemy;
    float distance = 0.0f;
    size_t firstPoint = 0;  // its world points to aim at, best first: _points[firstPoint, endPoint)
    size_t endPoint = 0;
    bool headFirst = false;
  };

  // Fills _candidates, best first, and _points.
  void Collect(const glm::vec3& eye);
  std::optional<BotShot> FirstInView(const rs::Camera& camera);
  void ColliderPoints(const rs::SceneObject& object);
  bool InsideMargin(const rs::Camera& camera, glm::vec2 screen) const;
  // Projects a world point; false when it is behind the camera or off screen.
  bool OnScreen(const rs::Camera& camera, const glm::vec3& world, glm::vec2& screen) const;

  rs::World& _world;
  AutoplayTuning _tuning;
  // Scratch kept from look to look so a look allocates nothing once they have grown; emptied
  // after each look.
  std::vector<Candidate> _candidates;
  std::vector<glm::vec3> _points;
  std::vector<glm::vec3> _livingEnemies;
  std::vector<BaseEntity*> _entities;
  std::vector<ExplosiveBarrel*> _barrels;
  std::vector<rs::physics::Collider*> _colliders;
};

}  // namespace game
