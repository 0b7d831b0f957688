#pragma once
// The parameters of one shot, always copied when handed on: the weapon keeps its own records,
// each projectile its own copy.
#include <glm/vec2.hpp>

#include <cstdint>

#include "game/content/config/weapon_stat_ranges.h"
#include "game/content/keys/projectile_key.h"
#include "game/content/tables/tuning_table.h"

namespace game {

// A row a value (see game/content/tables/tuning_table.h).
#define GAME_PROJECTILE_ARGS_TUNING(ROW)                                               \
  ROW(ProjectileKey, projectileKey, ProjectileKey::NONE, Tuned())                      \
  ROW(int32_t, baseDamage, 0, Tuned(Between(0, 1e6)))                                  \
  ROW(float, perProjectileDamageRatio, 0.0f, Tuned(Between(0, 100)))                   \
  /* read by rockets only */                                                           \
  ROW(float, splashRadius, 0.0f, Tuned(Between(0, 1000)))                              \
  /* world units per second of game time */                                            \
  ROW(float, speed, 0.0f, Tuned(Above(0).AtMost(1e4)))                                 \
  /* half-ranges of the deflection: x sideways, y vertical */                          \
  ROW(glm::vec2, projectileError, glm::vec2(0.0f), Tuned(Between(0, 10)))              \
  /* range of the random scale of the deflection */                                    \
  ROW(glm::vec2, projectileErrorMinMax, glm::vec2(0.0f), Tuned(kProjectileErrorRange)) \
  ROW(int32_t, projectileAmount, 1, Tuned(kProjectileCountRange))

struct ProjectileArgs {
  GAME_PROJECTILE_ARGS_TUNING(GAME_TUNING_MEMBER)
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
