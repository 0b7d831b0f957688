#pragma once
// The parameters of one shot, always copied when handed on: the weapon keeps its own records,
// each projectile its own copy.
#include <glm/vec2.hpp>

#include <cstdint>

#include "game/content/keys/projectile_key.h"

namespace game {

struct ProjectileArgs {
  ProjectileKey projectileKey = ProjectileKey::NONE;
  int32_t baseDamage = 0;
  float perProjectileDamageRatio = 0.0f;
  float splashRadius = 0.0f;              // read by rockets only
  float speed = 0.0f;                     // world units per second of game time
  glm::vec2 projectileError{0.0f};        // half-ranges of the deflection: x sideways, y vertical
  glm::vec2 projectileErrorMinMax{0.0f};  // range of the random scale of the deflection
  int32_t projectileAmount = 1;

  // What one projectile of the shot deals: an even share of the base damage plus a bonus that
  // grows with the number of projectiles (40 over 4 with ratio 0.25: 10 + 40 = 50 each).
  int32_t damage() const {
    const int32_t share = projectileAmount != 0 ? baseDamage / projectileAmount : 0;
    const float bonus =
        (perProjectileDamageRatio * static_cast<float>(baseDamage)) * static_cast<float>(projectileAmount);
    return share + static_cast<int32_t>(bonus);
  }
};

}  // namespace game
