/*
 * Swaps materials on a target's living renderers and tells when a flash has run out.
 */
#include "game/world/target/hit_flash.h"

namespace game {

void ShowMaterial(std::span<const rs::Ref<rs::MeshRenderer>> renderers, const rs::MaterialPtr& material) {
  for (const rs::Ref<rs::MeshRenderer>& renderer : renderers)
    if (rs::MeshRenderer* r = renderer.Get()) r->sharedMaterial = material;
}

bool HitFlashEnded(float& hitTime, double now) {
  // Zero or less means no flash is pending.
  if (hitTime <= 0.0f || now - hitTime <= kHitFlashSeconds) return false;
  hitTime = -1.0f;
  return true;
}

}  // namespace game
