#pragma once
// The projectile templates' tuning tables (docs/content-format.md): a bullet's and the rocket's
// values as projectiles.json writes them.
#include <tuple>

#include "game/content/tables/tuning_table.h"
#include "game/world/projectile/projectile_tuning.h"

namespace game {

inline constexpr auto kBulletTuningTable = GAME_TUNING_TABLE(BulletTuning, GAME_BULLET_TUNING);
inline constexpr auto kRocketTuningTable = GAME_TUNING_TABLE(RocketTuning, GAME_ROCKET_TUNING);

}  // namespace game
