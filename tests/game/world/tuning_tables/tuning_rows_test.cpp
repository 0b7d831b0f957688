// Walks every row of the targets' and the props' tuning tables: each row in turn takes a value
// of its own, on the template's tuning and on a level's placement, and reaches the member of the
// spawned component its row names, while every other row keeps the template's value. A row wired
// to the wrong member, a template that skips its table, or a placement that skips a row fails.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>

#include "game/composition/runtime_systems.h"
#include "game/flow/levels/prop_placement.h"
#include "game/world/props/prop_templates.h"
#include "game/world/props/prop_tuning_tables.h"
#include "game/world/target/target_templates.h"
#include "game/world/target/target_tuning_tables.h"
#include "platform/core/world.h"

namespace game {
namespace {

// A value unlike `shipped` and, through `row`, unlike what the walk gives any other row.
template <typename T>
T Changed(const T& shipped, int row) {
  if constexpr (std::is_same_v<T, bool>) {
    return !shipped;
  } else if constexpr (std::is_enum_v<T>) {
    static_assert(std::is_same_v<T, rs::tween::Ease>, "a new enum in a table needs its own change here");
    return shipped == rs::tween::Ease::OutBounce ? rs::tween::Ease::OutBack : rs::tween::Ease::OutBounce;
  } else if constexpr (std::is_integral_v<T>) {
    return static_cast<T>(shipped + 100 + row);
  } else {
    return shipped + T(1.25f + 0.5f * static_cast<float>(row));  // a float or a vector of them
  }
}

// What the walk needs of a family of templates: its shipped tuning, how it registers its
// templates and how a level puts a placement's values on a spawned one.
template <typename Tuning>
struct Family {
  const Tuning& shipped;
  void (*registerTemplates)(rs::TemplateRegistry&, const Tuning&);
  void (*place)(rs::SceneObject&, const PlacementValues&);
};

// A template of `family` spawned in a world of its own, with a placement's `values` on it.
struct Spawned {
  rs::World world;
  rs::SceneObject* object = nullptr;
  template <typename Tuning>
  Spawned(const Family<Tuning>& family, const char* name, const Tuning& tuning, const PlacementValues& values) {
    AddRuntimeSystems(world);
    family.registerTemplates(world.Templates(), tuning);
    object = world.Spawn(name, nullptr);
    if (object) family.place(*object, values);
  }
};

// Spawns `name` with the shipped tuning and with `tuning` and `values`: the member of row
// `changedRow` must hold `expected`, every other row's member the shipped template's value.
template <typename Component, typename Table, typename Tuning, typename Expected>
void ExpectOnlyRowChanged(const Family<Tuning>& family, const char* name, const Table& table, int changedRow,
                          const Tuning& tuning, const PlacementValues& values, const Expected& expected,
                          const char* path) {
  Spawned shipped(family, name, family.shipped, {});
  Spawned changed(family, name, tuning, values);
  ASSERT_TRUE(shipped.object && changed.object) << name;
  const Component& before = *shipped.object->GetComponent<Component>();
  const Component& after = *changed.object->GetComponent<Component>();
  int row = 0;
  ForEachRow(table, [&](const auto& r) {
    if constexpr (std::decay_t<decltype(r)>::kOnComponent) {
      using Value = std::remove_cvref_t<decltype(after.*r.component)>;
      if (row != changedRow) {
        EXPECT_EQ(after.*r.component, before.*r.component)
            << name << "." << r.key << " moved with row " << changedRow << " through the " << path;
      } else if constexpr (std::is_same_v<Value, Expected>) {
        EXPECT_NE(expected, before.*r.component) << name << "." << r.key << ": the walk changes nothing";
        EXPECT_EQ(after.*r.component, expected) << name << "." << r.key << " through the " << path;
      }
    }
    ++row;
  });
}

// Every row of `table` that lands on `Component`, first on the template's tuning record
// (tuning.*kind), then on a placement where the level may set it.
template <typename Component, typename Table, typename Tuning, typename Kind>
void WalkTable(const Family<Tuning>& family, const char* name, Kind Tuning::*kind, const Table& table) {
  int row = 0;
  ForEachRow(table, [&](const auto& r) {
    using Row = std::decay_t<decltype(r)>;
    if constexpr (Row::kOnComponent) {
      using Value = std::remove_cvref_t<decltype(std::declval<const Component&>().*r.component)>;
      Tuning tuning = family.shipped;
      auto& tuned = (tuning.*kind).*r.tuning;
      tuned = Changed(tuned, row);
      ExpectOnlyRowChanged<Component>(family, name, table, row, tuning, {}, tuning_table::Converted<Value>(tuned),
                                      "template's tuning");
      if constexpr (Row::kPlaced) {
        const Value placed = Changed(tuning_table::Converted<Value>((family.shipped.*kind).*r.tuning), row);
        PlacementValues values;
        using Placed = typename std::remove_reference_t<decltype(values.*r.placement)>::value_type;
        values.*r.placement = tuning_table::Converted<Placed>(placed);
        ExpectOnlyRowChanged<Component>(family, name, table, row, family.shipped, values, placed, "placement");
      }
    }
    ++row;
  });
}

void RegisterTargets(rs::TemplateRegistry& templates, const TargetTuning& tuning) {
  RegisterTargetTemplates(templates, tuning);
}
void RegisterProps(rs::TemplateRegistry& templates, const PropTuning& tuning) {
  RegisterPropTemplates(templates, tuning);
}
void PlaceProp(rs::SceneObject& prop, const PlacementValues& values) { ApplyPropPlacement(prop, values, {}); }

// The killer collider's one row lands on its box collider, not on a member: PropSizes checks it.
TEST(TuningRows, EveryRowOfTheTargetAndPropTablesReachesItsMemberOfTheSpawnedComponentAlone) {
  const Family<TargetTuning> targets{ShippedTargetTuning(), RegisterTargets, ApplyPlacementValues};
  WalkTable<Enemy>(targets, "Enemy", &TargetTuning::enemy, kEnemyTuningTable);
  WalkTable<Enemy>(targets, "EnemyHelmet", &TargetTuning::enemyHelmet, kEnemyTuningTable);
  WalkTable<Enemy>(targets, "EnemyHeavy", &TargetTuning::enemyHeavy, kEnemyTuningTable);
  WalkTable<MoneyBox>(targets, "Chest", &TargetTuning::chest, kMoneyBoxTuningTable);
  WalkTable<MoneyBox>(targets, "Safe", &TargetTuning::safe, kMoneyBoxTuningTable);

  const Family<PropTuning> props{PropTuning::Shipped(), RegisterProps, PlaceProp};
  WalkTable<ExplosiveBarrel>(props, "ExplosiveBarrel", &PropTuning::barrel, kBarrelTuningTable);
  WalkTable<DestructibleBox>(props, "DestructibleBox", &PropTuning::box, kBoxTuningTable);
  WalkTable<WoodLogs>(props, "LogPile", &PropTuning::logPile, kLogPileTuningTable);
  WalkTable<Door>(props, "Door", &PropTuning::door, kDoorTuningTable);
}

}  // namespace
}  // namespace game
