/*
 * Holds two compile-time tables with two users: ReadTuning goes by them to fill a tuning struct
 * from JSON, and ApplyPlacement to put a level's values on a live target. One row serves both, so
 * a value's key, limits and destination are changed in one place. The rows hold pointers to
 * members of Enemy and MoneyBox, which is why both full class definitions are included here.
 */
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

// A PlacedValue row ties a JSON key to a member of the tuning struct, of the placement and of the
// component; a TuningValue row stops at the tuning struct, so a placement cannot set it. A
// trailing rule bounds the number: moveSpeed may be 0 because of AtLeast, while size must be above
// 0. The gear list has no row, since ReadGear handles it.
inline constexpr std::tuple kEnemyTuningTable{
    PlacedValue<HitPoints>("maxHealth", &EnemyKindTuning::maxHealth, &PlacementValues::maxHealth, &Enemy::maxHealth),
    PlacedValue("moveSpeed", &EnemyKindTuning::moveSpeed, &PlacementValues::moveSpeed, &Enemy::moveSpeed,
                AtLeast(0).AtMost(1000)),
    PlacedValue("pinResistance", &EnemyKindTuning::pinResistance, &PlacementValues::pinResistance,
                &Enemy::pinResistance, AtLeast(0).AtMost(1000)),
    PlacedValue<MoneyCount>("dropMoneyCount", &EnemyKindTuning::dropMoneyCount, &PlacementValues::dropMoneyCount,
                            &Enemy::dropMoneyCount),
    PlacedValue("canFall", &EnemyKindTuning::canFall, &PlacementValues::canFall, &Enemy::canFall),
    PlacedValue("canWalkDuringHit", &EnemyKindTuning::canWalkDuringHit, &PlacementValues::canWalkDuringHit,
                &Enemy::canWalkDuringHit),
    PlacedValue("kinematicDying", &EnemyKindTuning::kinematicDying, &PlacementValues::kinematicDying,
                &Enemy::kinematicDying),
    TuningValue("helmet", &EnemyKindTuning::helmet),
    TuningValue("headMultiplier", &EnemyKindTuning::headMultiplier, Between(0, 100)),
    TuningValue("limbMultiplier", &EnemyKindTuning::limbMultiplier, Between(0, 100)),
    TuningValue("size", &EnemyKindTuning::size, Above(0).AtMost(100)),
    TuningValue("mass", &EnemyKindTuning::mass, Above(0).AtMost(1e6)),
    TuningValue<Rgb>("bodyColor", &EnemyKindTuning::bodyColor),
    TuningValue<Rgb>("skinColor", &EnemyKindTuning::skinColor),
    TuningValue<Rgb>("gearColor", &EnemyKindTuning::gearColor),
    TuningValue<Rgb>("accentColor", &EnemyKindTuning::accentColor),
    TuningValue("tintSpread", &EnemyKindTuning::tintSpread, AtLeast(0)),
    TuningValue("hueSpread", &EnemyKindTuning::hueSpread, AtLeast(0)),
    TuningValue("skinSpread", &EnemyKindTuning::skinSpread, AtLeast(0)),
};

// Chest and Safe share this table, each filling its own MoneyBoxTuning. The rows are PlacedValue
// throughout, so a level can override any of the three numbers for a single box.
inline constexpr std::tuple kMoneyBoxTuningTable{
    PlacedValue<HitPoints>("maxHealth", &MoneyBoxTuning::maxHealth, &PlacementValues::maxHealth, &MoneyBox::maxHealth),
    PlacedValue<MoneyCount>("moneyCountPerDamage", &MoneyBoxTuning::moneyCountPerDamage,
                            &PlacementValues::moneyCountPerDamage, &MoneyBox::moneyCountPerDamage),
    PlacedValue<MoneyCount>("onDieMoneyCount", &MoneyBoxTuning::onDieMoneyCount, &PlacementValues::onDieMoneyCount,
                            &MoneyBox::onDieMoneyCount),
};

}  // namespace game
