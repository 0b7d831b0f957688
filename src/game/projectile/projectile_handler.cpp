/*
 * Turns one shot into spawned projectiles. FireAt finds the template for the shot's key through
 * GetPrefab, which fills the key table on its first call. Later shots reuse that table, so a
 * change to pfProjectiles after the first lookup has no effect.
 */
#include "game/projectile/projectile_handler.h"

#include <glm/gtc/quaternion.hpp>

#include "game/projectile/projectile.h"
#include "game/shared/enum_names.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/log/log.h"

namespace game {

void ProjectileHandler::LearnKeys() {
  // Set before the loop, so a template that fails to spawn or lacks a Projectile is logged once
  // and not tried again at each shot.
  _learned = true;
  rs::World& world = GetWorld();
  for (const std::string& name : pfProjectiles) {
    rs::SceneObject* probe = world.Spawn(name, nullptr, [](rs::SceneObject& root) { root.SetActive(false); });
    if (!probe) continue;  // unknown template, already logged
    if (const Projectile* projectile = probe->GetComponent<Projectile>())
      _prefabs.push_back({name, projectile->key});
    else
      rs::log::Error("Projectile template '{}' has no Projectile on its root", name);
    world.Destroy(*probe);
  }
}

const std::string* ProjectileHandler::GetPrefab(ProjectileKey key) {
  if (!_learned) LearnKeys();
  for (const Prefab& prefab : _prefabs)
    if (prefab.key == key) return &prefab.name;
  return nullptr;
}

void ProjectileHandler::FireAt(const glm::vec3& spawn, const glm::vec3& target, const ProjectileArgs& projectileArgs) {
  if (projectileArgs.projectileAmount <= 0) return;
  const std::string* prefab = GetPrefab(projectileArgs.projectileKey);
  if (!prefab) {
    // Nothing of this shot is fired rather than part of it.
    rs::log::Error("No projectile template for key {}", EnumName(projectileArgs.projectileKey));
    return;
  }
  rs::World& world = GetWorld();
  for (int32_t i = 0; i < projectileArgs.projectileAmount; ++i) {
    // The callback places the root before Fire is called, so the flight starts at the muzzle.
    // glm::quat takes w first, which makes this the identity rotation.
    rs::SceneObject* object = world.Spawn(*prefab, nullptr, [&spawn](rs::SceneObject& root) {
      root.GetTransform().SetPositionAndRotation(spawn, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    });
    if (!object) return;
    if (Projectile* projectile = object->GetComponent<Projectile>()) projectile->Fire(target, projectileArgs);
  }
}

}  // namespace game
