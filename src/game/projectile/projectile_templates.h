#pragma once
// The projectile templates "GUN", "SHOTGUN", "RIFLE" (tracer bullets with hit sparks) and
// "ROCKET" (a finned rocket with a smoke trail, an explosion burst and a scorch decal), tuned
// from content/templates/projectiles.json. Each root carries its Projectile with `key` set, so
// a ProjectileHandler whose pfProjectiles lists these names fires every key.
namespace rs {
class TemplateRegistry;
}

namespace game {

void RegisterProjectileTemplates(rs::TemplateRegistry& templates);

}  // namespace game
