#pragma once
// The scene's one projectile spawner: each shot spawns `projectileAmount` projectiles from the
// template whose Projectile key matches the shot's, all from the muzzle at the same aimed point.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "game/projectile/i_projectile_handler.h"
#include "game/shared/projectile_key.h"
#include "platform/core/component.h"

namespace game {

class ProjectileHandler : public rs::Component, public IProjectileHandler {
 public:
  // Authored: the names of the projectile templates, searched in order.
  std::vector<std::string> pfProjectiles;

  void FireAt(const glm::vec3& spawn, const glm::vec3& target, const ProjectileArgs& projectileArgs) override;
  // The first template in pfProjectiles whose Projectile carries `key`; null when none does.
  const std::string* GetPrefab(ProjectileKey key);

 private:
  struct Prefab {
    std::string name;
    ProjectileKey key;
  };
  // Learns the key of every template at the first shot, from an inactive copy (no hooks run
  // in it), since the key is a field of the template's Projectile.
  void LearnKeys();

  std::vector<Prefab> _prefabs;
  bool _learned = false;
};

}  // namespace game
