#pragma once
// The per-enemy settings, described once: the key content files use, where the value lives on
// an enemy kind's tuning, on a placement's overrides and on the Enemy, and the floor it must
// reach. The tuning reader, the level's placement reader and the enemy template all go through
// this table, so a new per-enemy value is its members, one row here, the JSON and the docs.
// (maxHealth is shared with the other targets and priorityMovementPoint belongs to placements
// only; they keep their own code.)
#include <optional>
#include <string_view>

#include "game/level/level_description.h"
#include "game/shared/content_reader.h"
#include "game/target/enemy.h"
#include "game/target/target_tuning.h"

namespace game {

// T is the value's type; Format how it is written when that is not T alone (MoneyCount).
template <typename T, typename F = T>
struct EnemySetting {
  using Format = F;
  std::string_view key;
  T EnemyKindTuning::*tuning;
  std::optional<T> PlacementValues::*placement;
  T Enemy::*enemy;
  Limit limit;
};

// Calls visit(setting) for every row, in the order the files list them.
template <typename Visit>
void ForEachEnemySetting(Visit&& visit) {
  using T = EnemyKindTuning;
  using P = PlacementValues;
  visit(EnemySetting<float>{"moveSpeed", &T::moveSpeed, &P::moveSpeed, &Enemy::moveSpeed, AtLeast(0)});
  visit(EnemySetting<float>{"pinResistance", &T::pinResistance, &P::pinResistance, &Enemy::pinResistance, AtLeast(0)});
  visit(EnemySetting<int, MoneyCount>{"dropMoneyCount", &T::dropMoneyCount, &P::dropMoneyCount, &Enemy::dropMoneyCount, {}});
  visit(EnemySetting<bool>{"canFall", &T::canFall, &P::canFall, &Enemy::canFall, {}});
  visit(EnemySetting<bool>{"canWalkDuringHit", &T::canWalkDuringHit, &P::canWalkDuringHit, &Enemy::canWalkDuringHit, {}});
  visit(EnemySetting<bool>{"kinematicDying", &T::kinematicDying, &P::kinematicDying, &Enemy::kinematicDying, {}});
}

}  // namespace game
