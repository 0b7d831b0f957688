#pragma once
// Stands in for the projectile handler: records every shot it is asked to fire.
#include <vector>

#include "game/world/projectile/i_projectile_handler.h"
#include "platform/core/ref.h"

namespace game::test {

class FakeProjectileHandler final : public IProjectileHandler, public rs::Tracked {
 public:
  struct Shot {
    glm::vec3 spawn;
    glm::vec3 target;
    ProjectileArgs args;
  };

  void FireAt(const glm::vec3& spawn, const glm::vec3& target, const ProjectileArgs& projectileArgs) override {
    shots.push_back({spawn, target, projectileArgs});
  }

  std::vector<Shot> shots;
};

}  // namespace game::test
