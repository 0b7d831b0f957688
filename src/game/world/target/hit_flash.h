#pragma once
// The short material flash every living target shows when hit: its renderers take the hit
// material and go back to the default one a tenth of a second later.
#include <span>

#include "platform/core/ref.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"

namespace game {

inline constexpr float kHitFlashSeconds = 0.1f;

// Shows `material` on every renderer that still exists.
void ShowMaterial(std::span<const rs::Ref<rs::MeshRenderer>> renderers, const rs::MaterialPtr& material);

// Whether the flash that began at `hitTime` (game clock) is over at `now`; marks it reverted
// (-1) when it is, so it ends once.
bool HitFlashEnded(float& hitTime, double now);

}  // namespace game
