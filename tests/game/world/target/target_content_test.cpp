// The target templates' tuning file and the per-placement values a level sets on them.
#include <gtest/gtest.h>

#include <fstream>

#include "game/content/reading/content_path.h"
#include "game/world/target/enemy_behaviour_tuning.h"
#include "game/world/target/money_box.h"
#include "game/world/target/target_tuning.h"
#include "platform/files/temp_folder.h"
#include "platform/log/log.h"
#include "target_scene.h"

namespace game::test {
namespace {

TEST(TargetTuning, TheShippedFileReadsCleanlyAndKeepsTheKindsApart) {
  // The capture must exist before the file is read, since it has to catch what the reading logs.
  rs::log::Capture capture;
  const TargetTuning t = ReadTargetTuning(ContentPath("templates/targets.json"));
  EXPECT_TRUE(capture.Lines().empty());  // no error, no unknown key
  EXPECT_FALSE(t.enemy.helmet);
  EXPECT_TRUE(t.enemyHelmet.helmet);
  EXPECT_GT(t.enemyHeavy.maxHealth, t.enemy.maxHealth);
  EXPECT_LT(t.enemyHeavy.moveSpeed, t.enemy.moveSpeed);
  // A head multiplier of 2 is where a killing head shot starts the slow motion in the enemy tests,
  // so no kind may ship with less.
  for (const EnemyKindTuning* kind : {&t.enemy, &t.enemyHelmet, &t.enemyHeavy}) EXPECT_GE(kind->headMultiplier, 2.0f);
}

// Each case writes a file with one fault and reads it whole. The log must name the faulty value by
// its path, and the value itself must fall back to the shipped one.
TEST(TargetTuning, FaultsAreReportedWithTheirPathAndKeepTheShippedValues) {
  struct Case {
    const char* text;
    // A part of the message to look for; most cases give just the path, so the rest of the wording
    // may change freely.
    const char* reported;
  };
  const Case cases[] = {
      {"{ not json", "targets.json"},
      {R"({"Enemy": {"moveSpeed": "fast", "maxHealth": 7}})", "Enemy.moveSpeed"},
      {R"({"EnemyHeavy": {"canFall": 1}})", "EnemyHeavy.canFall"},
      {R"({"Safe": {"maxHealth": 2.5}})", "Safe.maxHealth"},
      {R"({"Chest": {"maxHealth": 0}})", "Chest.maxHealth: must be a whole number of at least 1, found 0"},
      {R"({"EnemyHeavy": {"maxHealth": -3}})", "EnemyHeavy.maxHealth"},
      {R"({"Enemy": {"bodyColor": [1, 0]}})", "Enemy.bodyColor"},
      {R"({"EnemyHelmet": {"size": -1}})", "EnemyHelmet.size"},
      {R"({"Enemy": {"moveSpeed": -1}})", "Enemy.moveSpeed"},
  };
  const TargetTuning& defaults = ShippedTargetTuning();
  rs::testing::TempFolder folder;
  for (const Case& c : cases) {
    const auto file = folder / "targets.json";
    std::ofstream(file) << c.text;
    rs::log::Capture capture;
    const TargetTuning t = ReadTargetTuning(file);
    ASSERT_FALSE(capture.Errors().empty()) << c.text;
    EXPECT_TRUE(capture.Contains(c.reported)) << c.text;
    // All six fields are compared in each case, so a fault in one kind must not disturb another,
    // and broken JSON must leave them all at their shipped values. The second case also sets a
    // valid Enemy.maxHealth of 7, so that field may rightly differ.
    EXPECT_EQ(t.enemy.moveSpeed, defaults.enemy.moveSpeed) << c.text;
    EXPECT_EQ(t.enemyHeavy.canFall, defaults.enemyHeavy.canFall) << c.text;
    EXPECT_EQ(t.safe.maxHealth, defaults.safe.maxHealth) << c.text;
    EXPECT_EQ(t.chest.maxHealth, defaults.chest.maxHealth) << c.text;
    EXPECT_EQ(t.enemyHeavy.maxHealth, defaults.enemyHeavy.maxHealth) << c.text;
    EXPECT_EQ(t.enemyHelmet.size, defaults.enemyHelmet.size) << c.text;
  }
}

TEST(EnemyBehaviourTuning, TheShippedFileReadsCleanlyAndAFaultKeepsTheShippedValueAlone) {
  {
    // The inner scope ends this capture before the faulty file is read, which keeps the two
    // readings' logs apart.
    rs::log::Capture capture;
    const EnemyBehaviourTuning t = EnemyBehaviourTuning::Load(ContentPath(EnemyBehaviourTuning::kFile));
    EXPECT_TRUE(capture.Lines().empty());  // no error, no unknown key
    EXPECT_GT(t.headShotMultiplier, 1.0f);
    EXPECT_GT(t.sinkSeconds, 0.0f);
  }
  const EnemyBehaviourTuning& shipped = EnemyBehaviourTuning::Shipped();
  rs::testing::TempFolder folder;
  // One bad value and one good one in the same file: 1.5 is refused as attack damage, while the
  // sink depth of 7 is still taken. Keys left out, such as sinkSeconds, keep their shipped values.
  std::ofstream(folder / "enemy_behaviour.json") << R"({"attackDamage": 1.5, "sinkDepth": 7})";
  rs::log::Capture capture;
  const EnemyBehaviourTuning t = EnemyBehaviourTuning::Load(folder / "enemy_behaviour.json");
  EXPECT_TRUE(capture.Contains("attackDamage"));
  EXPECT_EQ(t.attackDamage, shipped.attackDamage);
  EXPECT_EQ(t.sinkDepth, 7.0f);
  EXPECT_EQ(t.sinkSeconds, shipped.sinkSeconds);
}

// The rows themselves are walked in tests/game/world/tuning_tables; these are the placement's rules
// beyond its rows.
TEST(PlacementValues, APlacedHealthIsTheStartingHealthAndTheRoutePointStandsApart) {
  TargetScene s;
  PlacementValues values;
  // Placement values hold health as a float, while the entities count it in whole numbers, so 6.0
  // has to arrive as 6.
  values.maxHealth = 6.0f;
  values.priorityMovementPoint = glm::vec3(2, 0, -4);

  rs::SceneObject& enemyObject = s.Spawn("Enemy", {0, 0, -8});
  // Applied after the spawn, so current health must be set along with the maximum; otherwise the
  // enemy would start with its template's health.
  ApplyPlacementValues(enemyObject, values);
  const Enemy& enemy = *enemyObject.GetComponent<Enemy>();
  EXPECT_EQ(enemy.currentHealth, 6);
  ASSERT_TRUE(enemy.priorityMovementPoint);
  EXPECT_EQ(enemy.priorityMovementPoint->Position(), glm::vec3(2, 0, -4));
  // As a child of the enemy the point would move along with it, and walking would never bring the
  // enemy closer.
  EXPECT_FALSE(enemy.priorityMovementPoint->IsChildOf(enemyObject.GetTransform()));

  rs::SceneObject& safeObject = s.Spawn("Safe", {2, 0, -8});
  ApplyPlacementValues(safeObject, values);
  EXPECT_EQ(safeObject.GetComponent<MoneyBox>()->currentHealth, 6);

  rs::SceneObject& chestObject = s.Spawn("Chest", {-2, 0, -8});
  const MoneyBox& chest = *chestObject.GetComponent<MoneyBox>();
  const int health = chest.maxHealth;
  // Empty placement values must leave the template's own health in place.
  ApplyPlacementValues(chestObject, PlacementValues{});
  EXPECT_EQ(chest.maxHealth, health);
}

}  // namespace
}  // namespace game::test
