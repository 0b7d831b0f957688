#pragma once
// The projectile templates "Projectile_GUN", "Projectile_SHOTGUN", "Projectile_RIFLE" (tracer
// bullets with hit sparks) and "Projectile_ROCKET" (a finned rocket with a smoke trail, an
// explosion burst and a scorch decal), tuned from content/templates/projectiles.json. The prefix
// keeps them apart from the weapon templates of the same keys. Each root carries its Projectile
// with `key` set, so a ProjectileHandler whose pfProjectiles lists these names fires every key.
#include <string>
#include <vector>

#include "game/content/keys/projectile_key.h"
#include "game/world/projectile/projectile_tuning.h"

namespace rs {
class TemplateRegistry;
}

namespace game {

std::string ProjectileTemplateName(ProjectileKey key);
// Every projectile template, for a ProjectileHandler's pfProjectiles.
std::vector<std::string> ProjectileTemplateNames();

// From the installed tuning file, or from `tuning`.
void RegisterProjectileTemplates(rs::TemplateRegistry& templates);
void RegisterProjectileTemplates(rs::TemplateRegistry& templates, const ProjectileTuning& tuning);

}  // namespace game
