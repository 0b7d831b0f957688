#pragma once
// Builds an enemy kind: an animated humanoid skeleton, the active ragdoll on it with a capsule
// renderer and a body piece on every muscle (the head's multiplier makes head shots), a face,
// boots and a club, optionally a helmet, and the hit sparks.
#include <memory>
#include <string>

#include "game/world/target/target_tuning.h"

namespace rs {
class SceneObject;
class Transform;
class World;
}  // namespace rs

namespace game {

// Materials and models of one kind, made at its first spawn and shared by all its enemies.
struct EnemyLook;

class EnemyTemplate {
 public:
  EnemyTemplate(std::string name, const EnemyKindTuning& tuning);
  rs::SceneObject& Build(rs::World& world, rs::Transform* parent);

 private:
  std::string _name;
  EnemyKindTuning _tuning;
  std::shared_ptr<EnemyLook> _look;
};

}  // namespace game
