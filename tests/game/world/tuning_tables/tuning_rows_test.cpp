// Walks every row of the targets', the props' and the projectiles' tuning tables: each row in
// turn takes a value of its own, on the template's tuning and on a level's placement, and
// reaches the spawned component's copy of the record (and the component's member the row
// names), while every other row keeps the template's value. A row wired to the wrong member, a template that does not
// give its component the record, or a placement that skips a row fails.
// The upgrade screen's rows land on widgets rather than on members: each must change the screen.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>

#include "game/composition/runtime_systems.h"
#include "game/flow/levels/prop_placement.h"
#include "game/hud/screen/hud_templates.h"
#include "game/hud/screen/hud_tuning.h"
#include "game/hud/screen/upgrade_screen.h"
#include "game/upgrade/screen/evolve_rig.h"
#include "game/upgrade/screen/evolve_slot_ui.h"
#include "game/upgrade/screen/mode_switch_button.h"
#include "game/upgrade/screen/progress_ui.h"
#include "game/upgrade/screen/ui_sprites_animation.h"
#include "game/upgrade/screen/upgrade_root_ui.h"
#include "game/upgrade/screen/upgrade_screen_tuning_tables.h"
#include "game/upgrade/screen/upgrade_slot_ui.h"
#include "game/upgrade/screen/upgrade_widgets.h"
#include "game/upgrade/screen/weapon_upgrade_panel.h"
#include "game/widgets/ui_pulse.h"
#include "game/world/projectile/projectile_templates.h"
#include "game/world/projectile/rocket_projectile.h"
#include "game/world/props/prop_templates.h"
#include "game/world/props/prop_tuning_tables.h"
#include "game/world/target/target_templates.h"
#include "game/world/target/target_tuning_tables.h"
#include "platform/core/world.h"
#include "platform/files/temp_folder.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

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

std::ostream& operator<<(std::ostream& out, glm::vec2 v) { return out << v.x << "," << v.y << " "; }
std::ostream& operator<<(std::ostream& out, glm::vec4 v) {
  return out << v.r << "," << v.g << "," << v.b << "," << v.a << " ";
}

// Everything of `t` and its children that the upgrade screen's rows may set, one line a widget.
void DescribeLook(std::ostream& out, rs::Transform& t) {
  rs::SceneObject& o = t.Object();
  out << o.Name() << ": scale " << glm::vec2(t.LocalScale());
  if (auto* rect = o.GetComponent<rs::ui::UiRect>())
    out << "rect " << rect->AnchorMin() << rect->AnchorMax() << rect->Pivot() << rect->SizeDelta()
        << rect->AnchoredPosition();
  if (auto* graphic = o.GetComponent<rs::ui::Graphic>()) out << "colour " << graphic->color;
  if (auto* text = o.GetComponent<rs::ui::Text>()) out << "font " << text->fontSize << " " << text->effectDistance;
  if (auto* book = o.GetComponent<UISpritesAnimation>()) out << "book " << book->duration;
  if (auto* pulse = o.GetComponent<UiPulse>()) out << "breath " << pulse->scale;
  if (auto* mode = o.GetComponent<ModeSwitchButton>())
    out << "mode " << mode->restScale << " " << mode->pulse << " " << mode->pulseSeconds;
  if (auto* slot = o.GetComponent<UI::Upgrade::UpgradeSlotUI>())
    out << "slot " << slot->dimAlpha << " " << slot->affordablePriceColor << slot->dearPriceColor
        << slot->expandedReach.min << slot->expandedReach.max << slot->slideSeconds << " " << slot->expandWaitSeconds;
  if (auto* face = o.GetComponent<UI::Upgrade::UpgradeRootUI>()) out << "face " << face->fadeSeconds;
  if (auto* evolve = o.GetComponent<UI::Upgrade::EvolveSlotUI>()) out << "evolve " << evolve->expandWaitSeconds;
  if (auto* bubble = o.GetComponent<UI::Upgrade::ProgressUI>())
    out << "bubble " << bubble->fillSpeed << " " << bubble->openSeconds << " " << bubble->fillSeconds << " "
        << bubble->openDelay << " " << bubble->fillDelay;
  if (auto* panel = o.GetComponent<WeaponUpgradePanel>())
    out << "panel " << panel->slotLook.restingScale << " " << panel->slotLook.hintPunch << " "
        << panel->slotLook.hintPunchSeconds << " " << panel->hintLook.punch << " " << panel->hintLook.punchSeconds;
  out << "\n";
  for (rs::Transform* child : t.Children()) DescribeLook(out, *child);
}

// The HUD with the upgrade screen and the evolve canvas laid out by `tuning`, and one upgrade slot
// spawned on it.
std::string UpgradeScreenLook(const UpgradeScreenTuning& tuning) {
  rs::World world;
  AddRuntimeSystems(world);
  RegisterHudTemplates(world.Templates());
  RegisterUpgradeTemplates(world.Templates(), tuning);
  const HudPieces hud = BuildHud(world, nullptr, ShippedHudTuning());
  BuildUpgradeScreen(world, hud, tuning);
  rs::Transform& canvas = hud.canvas->GetTransform();
  BuildEvolveRig(world, world.CreateObject("Eye").GetTransform(), canvas, ShippedHudTuning().evolveCaption,
                 tuning.evolveCanvas);
  world.Spawn(kUpgradeSlotTemplate, &canvas);
  std::ostringstream out;
  DescribeLook(out, canvas);
  return out.str();
}

// Each row of `table`, changed alone on the part of the tuning `part` picks (a member, or the
// whole record), changes the screen.
template <typename Table, typename Part>
void WalkLookTable(const char* object, const Table& table, Part part, const std::string& shipped) {
  int row = 0;
  ForEachRow(table, [&](const auto& r) {
    UpgradeScreenTuning tuning = UpgradeScreenTuning::Shipped();
    auto& tuned = std::invoke(part, tuning).*r.tuning;
    tuned = Changed(tuned, row++);
    EXPECT_NE(UpgradeScreenLook(tuning), shipped) << object << r.key << " changes nothing on the screen";
  });
}

TEST(TuningRows, EveryRowOfTheUpgradeScreenTablesChangesTheBuiltScreen) {
  rs::testing::TempFolder folder;  // the HUD's switches read the preferences
  rs::PreferenceStore::UseSharedFile(folder / "preferences.json");
  const std::string shipped = UpgradeScreenLook(UpgradeScreenTuning::Shipped());
  using Tuning = UpgradeScreenTuning;
  WalkLookTable("", kUpgradeScreenTuningTable, std::identity{}, shipped);
  WalkLookTable("slot.", kUpgradeSlotTuningTable, &Tuning::slot, shipped);
  WalkLookTable("bubble.", kProgressBubbleTuningTable, &Tuning::bubble, shipped);
  WalkLookTable("modeSwitch.", kModeSwitchTuningTable, &Tuning::modeSwitch, shipped);
  WalkLookTable("hapticSwitch.", kHapticSwitchTuningTable, &Tuning::hapticSwitch, shipped);
  WalkLookTable("evolveSlot.", kEvolveSlotTuningTable, &Tuning::evolveSlot, shipped);
  WalkLookTable("hint.", kUpgradeHintTuningTable, &Tuning::hint, shipped);
  WalkLookTable("evolveCanvas.", kEvolveCanvasTuningTable, &Tuning::evolveCanvas, shipped);
}

}  // namespace
}  // namespace game
