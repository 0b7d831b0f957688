#pragma once
// The target templates' tuning tables (docs/content-format.md), made from the lists in
// target_tuning.h; apart from the records because a row that also goes onto the target names
// its member. (An enemy's priorityMovementPoint belongs to placements only: it becomes an
// object of its own.)
#include "game/content/tables/tuning_table.h"
#include "game/world/target/enemy.h"
#include "game/world/target/money_box.h"
#include "game/world/target/target_tuning.h"

namespace game {

inline constexpr auto kEnemyTuningTable = GAME_TUNING_TABLE(EnemyKindTuning, GAME_ENEMY_KIND_TUNING);
inline constexpr auto kMoneyBoxTuningTable = GAME_TUNING_TABLE(MoneyBoxTuning, GAME_MONEY_BOX_TUNING);

}  // namespace game
