// Walks every row of the targets', the props' and the projectiles' tuning tables: each row in
// turn takes a value of its own, on the template's tuning and on a level's placement, and
// reaches the spawned component's copy of the record (and the component's member the row
// names), while every other row keeps the template's value. A row wired to the wrong member, a template that does not
// give its component the record, or a placement that skips a row fails.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>

#include "game/composition/runtime_systems.h"
#include "game/flow/levels/prop_placement.h"
#include "game/world/projectile/projectile_templates.h"
#include "game/world/projectile/rocket_projectile.h"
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

// Spawns `name` with the shipped tuning and with `tuning` and `values`: the row `changedRow` of
// the spawned component's record (its member `record`) must hold `expected`, every other row the
// shipped template's value, and a component's member that a row names what its record holds.
template <typename Component, typename Table, typename Tuning, typename Record, typename Expected>
void ExpectOnlyRowChanged(const Family<Tuning>& family, const char* name, const Table& table, Record Component::*record,
                          int changedRow, const Tuning& tuning, const PlacementValues& values, const Expected& expected,
                          const char* path) {
  Spawned shipped(family, name, family.shipped, {});
  Spawned changed(family, name, tuning, values);
  ASSERT_TRUE(shipped.object && changed.object) << name;
  const Component& before = *shipped.object->GetComponent<Component>();
  const Component& after = *changed.object->GetComponent<Component>();
  int row = 0;
  ForEachRow(table, [&](const auto& r) {
    const auto& was = (before.*record).*r.tuning;
    const auto& is = (after.*record).*r.tuning;
    if (row != changedRow) {
      EXPECT_EQ(is, was) << name << "." << r.key << " moved with row " << changedRow << " through the " << path;
    } else if constexpr (std::is_same_v<std::remove_cvref_t<decltype(is)>, Expected>) {
      EXPECT_NE(expected, was) << name << "." << r.key << ": the walk changes nothing";
      EXPECT_EQ(is, expected) << name << "." << r.key << " through the " << path;
    }
    if constexpr (std::decay_t<decltype(r)>::kOnComponent) {
      using Member = std::remove_cvref_t<decltype(after.*r.component)>;
      EXPECT_EQ(after.*r.component, ConvertedTuning<Member>(is))
          << name << "." << r.key << " on the component, row " << changedRow << " through the " << path;
    }
    ++row;
  });
}

// Every row of `table`, first on the template's tuning record (tuning.*kind), then on a
// placement where the level may set it.
template <typename Component, typename Table, typename Tuning, typename Kind>
void WalkTable(const Family<Tuning>& family, const char* name, Kind Tuning::*kind, const Table& table,
               Kind Component::*record) {
  int row = 0;
  ForEachRow(table, [&](const auto& r) {
    Tuning tuning = family.shipped;
    auto& tuned = (tuning.*kind).*r.tuning;
    tuned = Changed(tuned, row);
    ExpectOnlyRowChanged(family, name, table, record, row, tuning, {}, tuned, "template's tuning");
    if constexpr (std::decay_t<decltype(r)>::kPlaced) {
      const auto placed = Changed((family.shipped.*kind).*r.tuning, row);
      PlacementValues values;
      values.tuned.Set(r.key, placed);
      ExpectOnlyRowChanged(family, name, table, record, row, family.shipped, values, placed, "placement");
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
void RegisterProjectiles(rs::TemplateRegistry& templates, const ProjectileTuning& tuning) {
  RegisterProjectileTemplates(templates, tuning);
}
void PlaceNothing(rs::SceneObject&, const PlacementValues&) {}

// The killer collider's one row lands on its box collider, not on a record: PropSizes checks it.
TEST(TuningRows, EveryRowOfTheTargetPropAndProjectileTablesReachesTheSpawnedComponentAlone) {
  const Family<TargetTuning> targets{ShippedTargetTuning(), RegisterTargets, ApplyPlacementValues};
  WalkTable(targets, "Enemy", &TargetTuning::enemy, kEnemyTuningTable, &Enemy::tuning);
  WalkTable(targets, "EnemyHelmet", &TargetTuning::enemyHelmet, kEnemyTuningTable, &Enemy::tuning);
  WalkTable(targets, "EnemyHeavy", &TargetTuning::enemyHeavy, kEnemyTuningTable, &Enemy::tuning);
  WalkTable(targets, "Chest", &TargetTuning::chest, kMoneyBoxTuningTable, &MoneyBox::tuning);
  WalkTable(targets, "Safe", &TargetTuning::safe, kMoneyBoxTuningTable, &MoneyBox::tuning);

  const Family<PropTuning> props{PropTuning::Shipped(), RegisterProps, PlaceProp};
  WalkTable(props, "ExplosiveBarrel", &PropTuning::barrel, kBarrelTuningTable, &ExplosiveBarrel::tuning);
  WalkTable(props, "DestructibleBox", &PropTuning::box, kBoxTuningTable, &DestructibleBox::tuning);
  WalkTable(props, "LogPile", &PropTuning::logPile, kLogPileTuningTable, &WoodLogs::tuning);
  WalkTable(props, "Door", &PropTuning::door, kDoorTuningTable, &Door::tuning);

  // No level places a projectile; the tables are made from the same lists as the reader's.
  const Family<ProjectileTuning> projectiles{ProjectileTuning::Shipped(), RegisterProjectiles, PlaceNothing};
  constexpr auto kBullet = GAME_TUNING_TABLE(BulletTuning, GAME_BULLET_TUNING);
  constexpr auto kRocket = GAME_TUNING_TABLE(RocketTuning, GAME_ROCKET_TUNING);
  WalkTable(projectiles, "Projectile_GUN", &ProjectileTuning::gun, kBullet, &Projectile::tuning);
  WalkTable(projectiles, "Projectile_SHOTGUN", &ProjectileTuning::shotgun, kBullet, &Projectile::tuning);
  WalkTable(projectiles, "Projectile_RIFLE", &ProjectileTuning::rifle, kBullet, &Projectile::tuning);
  WalkTable(projectiles, "Projectile_ROCKET", &ProjectileTuning::rocket, kRocket, &RocketProjectile::rocketTuning);
}

}  // namespace
}  // namespace game
