#pragma once
// The area damage shared by rockets and exploding barrels.
#include <glm/vec3.hpp>

namespace rs {
class SceneObject;
}

namespace game {

class GameUtils {
 public:
  // Damages every IDamageable on the own scene object of a collider touching the sphere
  // (`origin`, `damageRadius`), in the order the physics system reports them, at most 64
  // colliders. The damage falls off with the distance `d` to the collider's object:
  // trunc(damageOnExplosion x min(1, 1 - d / damageRadius x damageFallOffScale)); nothing at
  // zero or below. With `ignoreSameSources` each entity (SourceObjectHash) is damaged once per
  // explosion, by its first collider found, even when that one is out of reach.
  // A target may explode in turn from inside its TakeDamage (a barrel): that explosion runs to
  // its end with storage of its own, then this one carries on. Allocates nothing once the
  // storage for a nesting depth exists.
  static void ExplosiveDamage(const glm::vec3& origin, float damageOnExplosion, float damageRadius,
                              float damageFallOffScale, rs::SceneObject& source, bool ignoreSameSources);

  static constexpr int kColliderBufferSize = 64;
};

}  // namespace game
