#pragma once
// Builds an enemy kind: an animated humanoid skeleton, the active ragdoll on it with a capsule
// renderer and a body piece on every muscle (the head's multiplier makes head shots), a face,
// boots and a club, optionally a helmet, the kind's own gear (a cap, a vest, shoulder pads), and
// the hit sparks. Each enemy gets its own shade of the kind's body and skin colours.
#include <memory>
#include <string>

#include "game/world/target/enemy_behaviour_tuning.h"
#include "game/world/target/target_tuning.h"
#include "platform/random/random.h"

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
  EnemyTemplate(std::string name, const EnemyKindTuning& tuning, const EnemyBehaviourTuning& behaviour);
  rs::SceneObject& Build(rs::World& world, rs::Transform* parent);

 private:
  std::string _name;
  EnemyKindTuning _tuning;
  EnemyBehaviourTuning _behaviour;
  std::shared_ptr<EnemyLook> _look;
  rs::Random _shades;
};

}  // namespace game
