#pragma once
// The scene's one projectile spawner: each shot spawns `projectileAmount` projectiles from the
// template whose Projectile key matches the shot's, all from the muzzle at the same aimed point.
// Spent bullets come back to it and are fired again before any new one is spawned.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "game/content/keys/projectile_key.h"
#include "game/world/projectile/i_projectile_handler.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace game {

class Projectile;

class ProjectileHandler : public rs::Component, public IProjectileHandler {
 public:
  // Authored: the names of the projectile templates, searched in order.
  std::vector<std::string> pfProjectiles;

  void FireAt(const glm::vec3& spawn, const glm::vec3& target, const ProjectileArgs& projectileArgs) override;
  // The first template in pfProjectiles whose Projectile carries `key`; null when none does.
  const std::string* GetPrefab(ProjectileKey key);
  // Takes back a spent projectile: hidden, every Ref to it empty as if destroyed, kept to be
  // fired again.
  void PutAway(Projectile& projectile);

 private:
  struct Prefab {
    std::string name;
    ProjectileKey key;
    std::vector<rs::Ref<Projectile>> spent;  // put away, ready to fire again
  };
  Prefab* FindPrefab(ProjectileKey key);
  // A spent projectile of the template rearmed at `spawn`, else a new one; null when none can
  // be spawned.
  Projectile* TakeProjectile(Prefab& prefab, const glm::vec3& spawn);
  // Learns the key of every template at the first shot, from an inactive copy (no hooks run
  // in it), since the key is a field of the template's Projectile.
  void LearnKeys();

  std::vector<Prefab> _prefabs;
  bool _learned = false;
};

}  // namespace game
