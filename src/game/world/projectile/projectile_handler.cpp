/*
 * Turns a shot into projectiles: the shot's key picks a template, and each projectile is taken
 * from that template's spent list or spawned if the list is empty. The keys are learned once, on
 * the first lookup, and kept with the lists. A fired projectile carries a link back here, and
 * comes home through PutAway when its flight is over.
 */
#include "game/world/projectile/projectile_handler.h"

#include <glm/gtc/quaternion.hpp>

#include "game/content/reading/enum_names.h"
#include "game/world/projectile/projectile.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/log/check.h"

namespace game {

void ProjectileHandler::LearnKeys() {
  _learned = true;
  rs::World& world = GetWorld();
  for (const std::string& name : pfProjectiles) {
    rs::SceneObject* probe = world.Spawn(name, nullptr, [](rs::SceneObject& root) { root.SetActive(false); });
    if (!probe) continue;  // unknown template, already logged
    const Projectile* projectile = probe->GetComponent<Projectile>();
    RS_CHECK(projectile, "Projectile template '{}' has no Projectile on its root", name);
    // Templates are stored in authored order and FindPrefab stops at the first match, so of two
    // templates with the same key the later one is not used.
    if (projectile) _prefabs.push_back({name, projectile->key, {}});
    world.Destroy(*probe);
  }
}

// The returned pointer goes into _prefabs, which stays valid because the vector grows only in
// LearnKeys, and that runs once. Adding entries elsewhere could leave callers with a dangling
// pointer.
ProjectileHandler::Prefab* ProjectileHandler::FindPrefab(ProjectileKey key) {
  if (!_learned) LearnKeys();
  for (Prefab& prefab : _prefabs)
    if (prefab.key == key) return &prefab;
  return nullptr;
}

const std::string* ProjectileHandler::GetPrefab(ProjectileKey key) {
  const Prefab* prefab = FindPrefab(key);
  return prefab ? &prefab->name : nullptr;
}

void ProjectileHandler::PutAway(Projectile& projectile) {
  rs::SceneObject& object = projectile.Object();
  Prefab* prefab = FindPrefab(projectile.key);
  if (!prefab) {
    GetWorld().Destroy(object);
    return;
  }
  // Must come before the Ref is stored: putting away empties the Refs that exist at that moment,
  // so one made earlier would come back null from the list.
  projectile.PutAway();
  prefab->spent.emplace_back(&projectile);
}

Projectile* ProjectileHandler::TakeProjectile(Prefab& prefab, const glm::vec3& spawn) {
  const glm::quat upright(1.0f, 0.0f, 0.0f, 0.0f);
  while (!prefab.spent.empty()) {
    Projectile* projectile = prefab.spent.back().Get();
    prefab.spent.pop_back();
    if (!projectile) continue;  // gone with its scene
    projectile->Rearm();
    // Placed while still inactive, so the projectile does not show up for a moment where it last
    // hit.
    projectile->GetTransform().SetPositionAndRotation(spawn, upright);
    projectile->Object().SetActive(true);
    return projectile;
  }
  rs::SceneObject* object = GetWorld().Spawn(
      prefab.name, nullptr, [&](rs::SceneObject& root) { root.GetTransform().SetPositionAndRotation(spawn, upright); });
  return object ? object->GetComponent<Projectile>() : nullptr;
}

void ProjectileHandler::FireAt(const glm::vec3& spawn, const glm::vec3& target, const ProjectileArgs& projectileArgs) {
  if (projectileArgs.projectileAmount <= 0) return;
  Prefab* prefab = FindPrefab(projectileArgs.projectileKey);
  // Nothing of this shot is fired rather than part of it.
  RS_CHECK_OR_RETURN(prefab, "No projectile template for key {}", EnumName(projectileArgs.projectileKey));
  for (int32_t i = 0; i < projectileArgs.projectileAmount; ++i) {
    Projectile* projectile = TakeProjectile(*prefab, spawn);
    if (!projectile) return;
    // Set before firing, since a newly spawned projectile has no handler and would be destroyed at
    // the end instead of reused.
    projectile->ReturnTo(*this);
    projectile->Fire(target, projectileArgs);
  }
}

}  // namespace game
