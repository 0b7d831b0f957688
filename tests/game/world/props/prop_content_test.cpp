// The props' content: the tuning file and its faults, the shipped templates, and the values a
// level file sets on each placed prop.
#include <gtest/gtest.h>

#include <fstream>

#include "game/composition/runtime_systems.h"
#include "game/content/reading/content_path.h"
#include "game/flow/levels/level_file.h"
#include "game/flow/levels/prop_placement.h"
#include "game/world/props/destructible_box.h"
#include "game/world/props/door.h"
#include "game/world/props/explosive_barrel.h"
#include "game/world/props/killer_collider.h"
#include "game/world/props/prop_templates.h"
#include "game/world/props/prop_tuning.h"
#include "game/world/props/wood_logs.h"
#include "platform/files/temp_folder.h"
#include "platform/log/log.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/particle_system.h"
#include "prop_scene.h"

namespace game {
namespace {

using testing::kFrame;
using testing::PropScene;

// The capture is opened before the load so that it holds whatever the loader logs. The door's ease
// and duration are compared exactly, so retuning either in props.json means changing them here
// too, while the barrel's radius need only stay above zero.
TEST(PropTuning, TheShippedFileReadsCleanly) {
  rs::log::Capture capture;
  const PropTuning t = PropTuning::Load(ContentPath("templates/props.json"));
  EXPECT_TRUE(capture.Lines().empty());  // no error, no unknown key
  EXPECT_GT(t.barrel.damageRadius, 0.0f);
  EXPECT_EQ(t.door.ease, rs::tween::Ease::InOutSine);
  EXPECT_EQ(t.door.animDuration, 1.0f);
}

// Each row breaks one thing and leaves the other compared fields out of its JSON, so the same
// comparisons with the defaults hold for every row. barrel.maxHealth is not among them, because
// the second row sets it to a valid 2.
TEST(PropTuning, FaultsAreReportedWithTheirPathAndKeepTheBuiltInValues) {
  struct Case {
    const char* text;
    const char* reported;
  };
  // What is reported depends on how far reading got: text that does not parse is named by its
  // file, a bad value by section and key, and a section of the wrong type, such as an array for
  // Door, by the section alone. The values cover a zero radius, a fraction for a count, a negative
  // amount, a string for a size, a colour that is too short, an unknown name and one zero
  // component in a size.
  const Case cases[] = {
      {"{ not json", "props.json"},
      {R"({"ExplosiveBarrel": {"damageRadius": 0, "maxHealth": 2}})", "ExplosiveBarrel.damageRadius"},
      {R"({"ExplosiveBarrel": {"blastCount": 2.5}})", "ExplosiveBarrel.blastCount"},
      {R"({"ExplosiveBarrel": {"damageOnExplosion": -5}})", "ExplosiveBarrel.damageOnExplosion"},
      {R"({"DestructibleBox": {"size": "big"}})", "DestructibleBox.size"},
      {R"({"LogPile": {"barkColor": [1, 0]}})", "LogPile.barkColor"},
      {R"({"Door": {"ease": "Bouncy"}})", "Door.ease"},
      {R"({"Door": [1, 2]})", "Door"},
      {R"({"KillerCollider": {"size": [4, 0, 4]}})", "KillerCollider.size"},
  };
  const PropTuning& defaults = PropTuning::Shipped();
  rs::testing::TempFolder folder;
  for (const Case& c : cases) {
    const auto file = folder / "props.json";
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before Load opens the file. Opening it also truncates, so each row replaces the one before.
    std::ofstream(file) << c.text;
    // Declared inside the loop so that a row is judged by its own reports and not by those of an
    // earlier row.
    rs::log::Capture capture;
    const PropTuning t = PropTuning::Load(file);
    ASSERT_FALSE(capture.Errors().empty()) << c.text;
    EXPECT_TRUE(capture.Contains(c.reported)) << c.text;
    EXPECT_EQ(t.barrel.damageRadius, defaults.barrel.damageRadius) << c.text;
    EXPECT_EQ(t.barrel.blastCount, defaults.barrel.blastCount) << c.text;
    EXPECT_EQ(t.barrel.damageOnExplosion, defaults.barrel.damageOnExplosion) << c.text;
    EXPECT_EQ(t.box.size, defaults.box.size) << c.text;
    EXPECT_EQ(t.logPile.barkColor, defaults.logPile.barkColor) << c.text;
    EXPECT_EQ(t.door.ease, defaults.door.ease) << c.text;
    EXPECT_EQ(t.killer.size, defaults.killer.size) << c.text;
  }
  // A fault leaves its neighbours alone.
  std::ofstream(folder / "props.json") << R"({"ExplosiveBarrel": {"damageRadius": 0, "maxHealth": 2}})";
  rs::log::Capture capture;
  // The radius of 0 is refused, yet the 2 beside it in the same section is taken: a fault costs
  // its own field, not the section.
  EXPECT_EQ(PropTuning::Load(folder / "props.json").barrel.maxHealth, 2.0f);
}

// The folder is new and nothing is written to it, so the path cannot exist. Load still has to
// return a usable tuning, checked here through the box's health.
TEST(PropTuning, AMissingFileIsReportedByName) {
  rs::testing::TempFolder folder;
  rs::log::Capture capture;
  const PropTuning t = PropTuning::Load(folder / "nowhere.json");
  EXPECT_TRUE(capture.Contains("nowhere.json"));
  EXPECT_EQ(t.box.maxHealth, PropTuning::Shipped().box.maxHealth);
}

class PropTemplates : public PropScene {};

// SpawnWith dereferences the component it looks up without a check, so a template that lost its
// main component would crash here and not fail an expectation.
TEST_F(PropTemplates, EachLevelPropIsBuiltWithItsParts) {
  ExplosiveBarrel& barrel = SpawnWith<ExplosiveBarrel>("ExplosiveBarrel", {0, 0, -5});
  DestructibleBox& box = SpawnWith<DestructibleBox>("DestructibleBox", {3, 0, -5});
  WoodLogs& pile = SpawnWith<WoodLogs>("LogPile", {-4, 0, -5});
  Door& door = SpawnWith<Door>("Door", {0, 0, -12});
  rs::SceneObject& killer = Spawn("KillerCollider", {0, -4, 0});
  Run(kFrame);

  // An assertion, since the next two lines dereference the particle system.
  ASSERT_TRUE(barrel.boomParticle);
  EXPECT_FALSE(barrel.boomParticle->IsPlaying());
  EXPECT_TRUE(barrel.boomParticle->GetTransform().IsChildOf(barrel.GetTransform()));
  EXPECT_EQ(box.pieces.size(), 12u);
  EXPECT_EQ(pile.logs.size(), 6u);
  EXPECT_TRUE(pile.lid);
  EXPECT_TRUE(pile.helperCollider);
  // The helper collider is the part that moves to push the logs out. A log parented to it would be
  // carried along by its transform instead of being pushed.
  for (const auto& log : pile.logs) EXPECT_FALSE(log->GetTransform().IsChildOf(*pile.helperCollider));
  EXPECT_TRUE(door.doorCollider);
  EXPECT_TRUE(door.doorLeft && door.doorRight);
  EXPECT_LT(door.doorLeft->Position().x, door.doorRight->Position().x);  // left as one walks through
  EXPECT_NE(killer.GetComponent<KillerCollider>(), nullptr);
  EXPECT_EQ(killer.GetComponent<rs::physics::BoxCollider>()->Size(), PropTuning::Shipped().killer.size);
  // The list's type is spelled out because the three pointers have different types and only share
  // the base class.
  for (const DestructibleObject* prop : std::initializer_list<const DestructibleObject*>{&barrel, &box, &pile})
    EXPECT_GT(prop->currentHealth, 0.0f) << prop->Object().Name();
}

// The rows themselves are walked in tests/game/world/tuning_tables; these are the rules beyond them:
// a placed health is the starting health, and the killer box's size is its collider's.
TEST_F(PropTemplates, APlacedHealthIsTheStartingHealthAndAPlacedSizeTheKillersCollider) {
  // One set of values serves all the props, so the destructible ones are handed the size as well,
  // though only their health is checked. The props are already spawned when it is applied, so
  // currentHealth itself has to become 7, not just the maximum.
  PlacementValues values;
  values.maxHealth = 7.0f;
  values.size = glm::vec3(10, 2, 30);
  for (const char* name : {"ExplosiveBarrel", "DestructibleBox", "LogPile"}) {
    rs::SceneObject& object = Spawn(name);
    ApplyPropPlacement(object, values, {});
    EXPECT_EQ(object.GetComponent<DestructibleObject>()->currentHealth, 7.0f) << name;
  }
  rs::SceneObject& killer = Spawn("KillerCollider");
  ApplyPropPlacement(killer, values, {});
  EXPECT_EQ(killer.GetComponent<rs::physics::BoxCollider>()->Size(), glm::vec3(10, 2, 30));
}

// The world is set up by hand because PropScene's constructor already registers the templates
// without a tuning argument. The changed copy has to be passed at registration, before the spawn,
// and three different components would show up swapped axes.
TEST(PropTuning, TheKillerBoxsTunedSizeIsItsCollidersSize) {
  PropTuning tuning = PropTuning::Shipped();
  tuning.killer.size = glm::vec3(3, 4, 5);
  rs::World world;
  AddRuntimeSystems(world);
  RegisterPropTemplates(world.Templates(), tuning);
  rs::SceneObject* killer = world.Spawn("KillerCollider", nullptr);
  ASSERT_NE(killer, nullptr);
  EXPECT_EQ(killer->GetComponent<rs::physics::BoxCollider>()->Size(), glm::vec3(3, 4, 5));
}

// A level file with one door and one killer collider; `doorExtra` goes into the door's placement.
std::string LevelWithProps(const std::string& doorExtra, const std::string& killerSize) {
  // Both arguments are spliced in as raw JSON. `doorExtra` follows the position's closing bracket,
  // so it must be empty or start with a comma, as in `, "ease": "OutBounce"`; `killerSize` must be
  // a whole value, such as `[8, 1, 8]`.
  return R"({
    "environment": { "floor": { "size": [20, 40], "color": "#808080" } },
    "spawn": { "position": [0, 0, 0] },
    "stages": [ { "kind": "fight" } ],
    "props": [
      { "template": "Door", "position": [0, 0, -6])" +
         doorExtra + R"( },
      { "template": "KillerCollider", "position": [0, -3, -10], "size": )" +
         killerSize + R"( }
    ]
  })";
}

// The same level is parsed twice, first with good values and then with two bad ones. The indices
// follow the file's order: props[0] is the door and props[1] the killer collider.
TEST(PropLevelValues, ADoorsEaseIsReadByNameAndBadPropValuesNameTheirPath) {
  rs::log::Capture capture;
  std::optional<LevelDescription> level = ParseLevel(
      LevelWithProps(R"(, "ease": "OutBounce", "animDuration": 2)", "[8, 1, 8]"), "levels/Props.json", "Props");
  ASSERT_TRUE(level.has_value());
  EXPECT_TRUE(capture.Lines().empty());
  ASSERT_EQ(level->props.size(), 2u);
  EXPECT_EQ(level->props[0].values.ease, rs::tween::Ease::OutBounce);
  EXPECT_EQ(level->props[0].values.animDuration, 2.0f);
  EXPECT_EQ(level->props[1].values.size, glm::vec3(8, 1, 8));

  std::vector<std::string> errors;
  EXPECT_FALSE(
      ParseLevel(LevelWithProps(R"(, "ease": "Bouncy")", "[8, -1, 8]"), "levels/Props.json", "Props", &errors));
  // Two errors from one parse show that reading goes on after the first bad value, although no
  // level is returned. In [8, -1, 8] only the middle component is out of range, but the message
  // quotes the whole vector.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("props[0].ease: unknown Ease \"Bouncy\""), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("props[1].size: each component must be above 0 and at most 100, found [8,-1,8]"),
            std::string::npos)
      << errors[1];
}

}  // namespace
}  // namespace game
