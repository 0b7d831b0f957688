#pragma once
// The target templates' tuning records (docs/content-format.md): an enemy kind's and a money
// box's values as targets.json writes them, which of them a level placement may set, and where
// each lands on the Enemy or the box. (An enemy's priorityMovementPoint belongs to placements
// only: it becomes an object of its own.)
#include <tuple>

#include "game/content/tables/tuning_table.h"
#include "game/world/target/enemy.h"
#include "game/world/target/money_box.h"
#include "game/world/target/target_tuning.h"

namespace game {

inline constexpr auto kEnemyTuningTable = GAME_TUNING_TABLE(EnemyKindTuning, GAME_ENEMY_KIND_TUNING);
inline constexpr auto kMoneyBoxTuningTable = GAME_TUNING_TABLE(MoneyBoxTuning, GAME_MONEY_BOX_TUNING);

}  // namespace game
