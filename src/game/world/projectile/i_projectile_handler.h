#pragma once
// Fires the projectiles of one shot from a spawn point (the muzzle) at a target point.
#include <glm/vec3.hpp>

#include "game/world/projectile/projectile_args.h"

namespace game {

class IProjectileHandler {
 public:
  virtual ~IProjectileHandler() = default;
  virtual void FireAt(const glm::vec3& spawn, const glm::vec3& target, const ProjectileArgs& projectileArgs) = 0;
};

}  // namespace game
