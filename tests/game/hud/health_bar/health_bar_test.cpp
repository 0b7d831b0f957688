// Enemy health bars: which entities of a stage get one, the fill and its colours as health
// drops, following the head muscle while facing the camera, hiding on death, and enemies that
// are removed under their bars.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <fstream>
#include <vector>

#include "game/hud/health_bar/health_bar_panel.h"
#include "game/hud/screen/hud_templates.h"
#include "game/world/target/health_bar_align_hint.h"
#include "game/world/target/target_scene.h"
#include "platform/core/drawn_pose.h"
#include "platform/files/temp_folder.h"
#include "platform/log/check.h"
#include "platform/log/log.h"

namespace game {
namespace {

using test::TargetScene;

// Compared with EXPECT_EQ below, so the bar must assign exactly these values; a blended or rounded
// colour would fail.
const glm::vec4 kGreen{0, 1, 0, 1};
const glm::vec4 kOrange{1, 0.51f, 0, 1};
const glm::vec4 kRed{1, 0, 0, 1};

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The target scene with a camera behind the player, the HUD's templates and the bar panel.
class HealthBarTest : public ::testing::Test {
 protected:
  // The templates are registered first because the panel spawns its bars by the name
  // kHealthBarTemplate. The batch spans adding the panel, naming its template and injecting it, so
  // all three are done by the time EndBatch runs.
  HealthBarTest() {
    RegisterHudTemplates(scene.world.Templates(), ShippedHudTuning());
    rs::SceneObject& cameraObject = scene.world.CreateObject("Camera");
    cameraObject.GetTransform().SetPosition({0.0f, 1.6f, 2.0f});
    cameraObject.GetTransform().LookAt({0.0f, 1.0f, -8.0f});
    camera = &cameraObject.AddComponent<rs::Camera>();
    scene.world.BeginBatch();
    rs::SceneObject& panelObject = scene.world.CreateObject("HealthBars");
    panel = &panelObject.AddComponent<HealthBarPanel>();
    panel->pfHealthBar = kHealthBarTemplate;
    scene.container->InjectObject(panelObject);
    scene.world.EndBatch();
  }

  // Enemies stand in a row at z = -8, the depth the camera looks towards, and differ in x. The
  // named template must carry an Enemy, as the component is dereferenced unchecked.
  Enemy& SpawnEnemy(const std::string& name, float x) {
    return *scene.Spawn(name, {x, 0.0f, -8.0f}, 180.0f).GetComponent<Enemy>();
  }
  // Needs an entity with a ragdoll and a "Head" muscle; nothing here checks for null.
  static rs::Transform& Head(Enemy& enemy) { return *enemy.ragrig()->FindMuscle("Head")->transform.Get(); }

  // The tests read the panel's bars right after this returns, without a frame, so the panel has to
  // build and clear them inside the signal.
  void StartStage(const StageEntities* entities) { scene.signals->OnStageStarted.Raise(entities); }
  // The panel's one bar, or null.
  HealthBarUI* OnlyBar() const { return panel->healthBar().size() == 1 ? panel->healthBar().front().Get() : nullptr; }
  // A stage of `enemy` alone started: its bar, or null.
  HealthBarUI* StartAlone(Enemy& enemy) {
    // The list is a local that dies on return, while the bar lives on, so nothing may use the
    // list's address after the stage start has been handled.
    const StageEntities stage{&enemy};
    StartStage(&stage);
    return OnlyBar();
  }

  TargetScene scene;
  rs::Camera* camera = nullptr;
  HealthBarPanel* panel = nullptr;
};

// The first stage mixes what must get no bar (a null entry, a chest, a safe and an enemy already
// dead) with two living enemies, and expects bars for those two in stage order. The later stages
// check that each start replaces the earlier bars, even when the new list is empty or null.
TEST_F(HealthBarTest, EachStageStartSpawnsBarsForItsLivingEnemiesOnlyAndClearsTheOldOnes) {
  Enemy& first = SpawnEnemy("Enemy", -1.5f);
  Enemy& dead = SpawnEnemy("Enemy", 0.0f);
  Enemy& last = SpawnEnemy("EnemyHeavy", 1.5f);
  BaseEntity* chest = scene.Spawn("Chest", {3, 0, -8}).GetComponent<BaseEntity>();
  BaseEntity* safe = scene.Spawn("Safe", {-3, 0, -8}).GetComponent<BaseEntity>();
  // One hit worth the full health kills, so this enemy is dead before the stage starts.
  scene.Hit(dead.Object(), dead.maxHealth);
  ASSERT_TRUE(dead.isDead());

  const StageEntities stage{&first, nullptr, chest, &dead, safe, &last};
  StartStage(&stage);
  ASSERT_EQ(panel->healthBar().size(), 2u);
  // Kept as a Ref, which turns null once its bar is destroyed; a raw pointer could not show that
  // further down.
  const rs::Ref<HealthBarUI> firstBar = panel->healthBar()[0];
  EXPECT_EQ(firstBar->baseEntity(), &first);
  EXPECT_EQ(panel->healthBar()[1]->baseEntity(), &last);
  EXPECT_EQ(firstBar->GetTransform().Parent(), &Head(first)) << "the bar hangs on the head muscle";

  const StageEntities next{&last};
  StartStage(&next);
  EXPECT_FALSE(firstBar.Get()) << "the old bars are destroyed";
  const rs::Ref<HealthBarUI> lastBar = OnlyBar();
  ASSERT_TRUE(lastBar.Get());
  EXPECT_EQ(lastBar->baseEntity(), &last);

  const StageEntities empty;
  StartStage(&empty);
  EXPECT_TRUE(panel->healthBar().empty());
  EXPECT_FALSE(lastBar.Get());

  // Starts from a live bar again, so that the null stage below has something to clear.
  StartStage(&next);
  const rs::Ref<HealthBarUI> again = OnlyBar();
  ASSERT_TRUE(again.Get());
  StartStage(nullptr);  // an evolve stage: nothing to fight
  EXPECT_TRUE(panel->healthBar().empty());
  EXPECT_FALSE(again.Get());
}

// Drives SetFill directly on a bar spawned from the template, with no enemy or panel, so the
// geometry and the colours are tested apart from the damage events.
TEST_F(HealthBarTest, FillNarrowsTowardsItsLeftEndAndChangesColourByBands) {
  HealthBarUI& bar = *scene.world.Spawn(kHealthBarTemplate)->GetComponent<HealthBarUI>();
  rs::SpriteRenderer& fill = *bar.fill.Get();
  const float width = ShippedHudTuning().healthBarMaxWidth;
  struct Case {
    float ratio;
    glm::vec4 color;
  };
  // In order on one bar: a ratio between the bands (0.333) keeps the colour it had.
  const Case cases[] = {
      {1.0f, kGreen}, {0.7f, kGreen}, {0.6f, kOrange}, {0.4f, kOrange}, {0.333f, kOrange},
      {0.3f, kRed},   {0.333f, kRed}, {0.1f, kRed},    {0.0f, kRed},
  };
  // At 0.4, for example, the fill sits at x = -0.6 * kFillShift with size.x = -0.4 * width; the
  // negative width mirrors the quad. The row order matters: 0.333 expects orange after 0.4 but red
  // after 0.3.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ratio);
    bar.SetFill(c.ratio);
    const float x = fill.GetTransform().LocalPosition().x;
    EXPECT_NEAR(x, -HealthBarUI::kFillShift * (1.0f - c.ratio), 1e-5f);
    EXPECT_NEAR(fill.size.x, -c.ratio * width, 1e-5f);
    EXPECT_EQ(fill.color, c.color);
    // Drawn, the mirrored quad keeps its left end where a full bar starts.
    const float x0 = x - fill.pivot.x * fill.size.x, x1 = x0 + fill.size.x;
    // With a negative size.x the left end is x + (1 - pivot.x) * size.x. It stays at -kFillShift
    // for every ratio only while kFillShift equals (1 - pivot.x) * width, so the shift, the pivot
    // and the tuned width have to change together.
    EXPECT_NEAR(std::min(x0, x1), -HealthBarUI::kFillShift, 1e-5f);
    EXPECT_NEAR(std::max(x0, x1) - std::min(x0, x1), c.ratio * width, 1e-5f);
  }
  // Overkill: the fill stops sliding at the left end but its width follows the ratio.
  bar.SetFill(-0.5f);
  // The position is clamped as if the ratio were 0, but -(-0.5) * width gives a positive size.x,
  // so the quad is no longer mirrored.
  EXPECT_NEAR(fill.GetTransform().LocalPosition().x, -HealthBarUI::kFillShift, 1e-5f);
  EXPECT_NEAR(fill.size.x, 0.5f * width, 1e-5f);
  EXPECT_EQ(fill.color, kRed);
}

// With three health the hits give 0.667, 0.333 and 0. The second falls in the gap between red and
// orange, and as the bar was never orange it keeps green; the same ratio would stay orange on a
// bar that came from 0.4.
TEST_F(HealthBarTest, EnemyOfThreeStaysGreenUntilTheKillingHitTurnsItRedAndHidesIt) {
  Enemy& enemy = SpawnEnemy("Enemy", 0.0f);
  // Set before the stage starts, so the bar's first fill is 3 / 3.
  enemy.maxHealth = enemy.currentHealth = 3;
  ASSERT_TRUE(StartAlone(enemy));
  HealthBarUI& bar = *OnlyBar();
  rs::SpriteRenderer& fill = *bar.fill.Get();
  EXPECT_EQ(fill.color, kGreen);
  EXPECT_NEAR(fill.size.x, -bar.maxWidth, 1e-5f);

  scene.Hit(enemy.Object());  // 0.667
  EXPECT_EQ(fill.color, kGreen);
  EXPECT_NEAR(fill.size.x, -bar.maxWidth * 2.0f / 3.0f, 1e-5f);
  scene.Hit(enemy.Object());  // 0.333: between the bands
  EXPECT_EQ(fill.color, kGreen);
  EXPECT_TRUE(bar.Object().ActiveSelf());
  // The bar must be repainted before it is hidden: were the death handled first and the bar cut
  // off from damage, the fill would still be green here.
  scene.Hit(enemy.Object());
  EXPECT_EQ(fill.color, kRed) << "the damage event comes before the death";
  EXPECT_FALSE(bar.Object().ActiveSelf());
}

// Each step of a tenth lands inside a band, never in a gap, so the expected colour follows from
// the current health alone: 9 to 7 green, 6 to 4 orange, 3 to 1 red. The loop ends at 1 to keep
// the enemy alive.
TEST_F(HealthBarTest, EnemyOfTenGoesGreenOrangeRedHitByHit) {
  Enemy& enemy = SpawnEnemy("Enemy", 0.0f);
  enemy.maxHealth = enemy.currentHealth = 10;
  ASSERT_TRUE(StartAlone(enemy));
  const rs::SpriteRenderer& fill = *OnlyBar()->fill.Get();
  for (int health = 9; health >= 1; --health) {
    SCOPED_TRACE(health);
    scene.Hit(enemy.Object());
    ASSERT_EQ(enemy.currentHealth, health);
    EXPECT_EQ(fill.color, health >= 7 ? kGreen : health >= 4 ? kOrange : kRed);
  }
}

TEST_F(HealthBarTest, HelmetHitCostsNoHealthButRefreshesTheBar) {
  Enemy& enemy = SpawnEnemy("EnemyHelmet", 0.0f);
  ASSERT_TRUE(StartAlone(enemy));
  rs::SpriteRenderer& fill = *OnlyBar()->fill.Get();
  // Blue belongs to no band, so finding green after the hit proves the bar was repainted although
  // the ratio stayed at 1.
  fill.color = {0, 0, 1, 1};
  scene.Hit(enemy.Object(), 1, "Head");
  EXPECT_EQ(enemy.currentHealth, enemy.maxHealth);
  EXPECT_EQ(fill.color, kGreen);
}

// Two bars, one at the default offset and one at a hinted offset, are checked after one head has
// been knocked over. The offset has to hold in world axes, though the bar is a child of the head
// and would otherwise swing round with it.
TEST_F(HealthBarTest, BarFollowsTheKnockedHeadAlongTheWorldAxesAndFacesTheCamera) {
  Enemy& plain = SpawnEnemy("Enemy", -1.0f);
  plain.maxHealth = plain.currentHealth = 20;  // outlives the knock-down
  Enemy& hinted = SpawnEnemy("Enemy", 1.0f);
  const glm::vec3 hint{0.2f, 0.6f, 0.0f};
  // The enemy model carries a hint just over the crown: take it off one to see the usual spot,
  // and move the other's.
  ASSERT_NE(Head(plain).Object().GetComponent<HealthBarAlignHint>(), nullptr);
  // The hint has to be gone before the stage starts, since the bar's offset is already settled
  // when StartStage returns; the assert after the run makes sure of it.
  scene.world.Destroy(*Head(plain).Object().GetComponent<HealthBarAlignHint>());
  scene.Run(0.0f);
  ASSERT_EQ(Head(plain).Object().GetComponent<HealthBarAlignHint>(), nullptr);
  Head(hinted).Object().GetComponent<HealthBarAlignHint>()->localOffset = hint;
  const StageEntities stage{&plain, &hinted};
  StartStage(&stage);
  ASSERT_EQ(panel->healthBar().size(), 2u);
  HealthBarUI& plainBar = *panel->healthBar()[0].Get();
  HealthBarUI& hintedBar = *panel->healthBar()[1].Get();
  ExpectNear(plainBar.localOffset(), kHealthBarDefaultOffset);
  ExpectNear(hintedBar.localOffset(), hint);
  // Before any frame has run, the offset is simply the bar's local position under the head. The
  // world-axis placement is checked after the knock-down.
  ExpectNear(hintedBar.GetTransform().LocalPosition(), hint);

  // Knock the plain one down once its ragdoll is live, so its head tumbles.
  scene.Run(1.2f);
  // Taken before the hits, as the reference for how far the head tips.
  const glm::quat upright = Head(plain).Rotation();
  for (int i = 0; i < 3; ++i) scene.Hit(plain.Object());
  scene.Run(0.6f);
  // Without a real tilt the checks below would prove little, as a bar that merely turned with its
  // head could pass them too.
  ASSERT_GT(glm::degrees(glm::angle(Head(plain).Rotation() * glm::inverse(upright))), 20.0f) << "the head tipped";

  for (HealthBarUI* bar : {&plainBar, &hintedBar}) {
    const rs::Transform& t = bar->GetTransform();
    // Over the head where it is drawn, between its physics steps.
    ExpectNear(t.Position() - glm::vec3(rs::DrawnLocalToWorld(*bar->head())[3]), bar->localOffset());
    // Forward points from the camera to the bar, away from the viewer. A level right axis rules
    // out any roll about that line.
    const glm::vec3 towards = glm::normalize(t.Position() - camera->GetTransform().Position());
    ExpectNear(t.Forward(), towards);
    EXPECT_NEAR(t.Right().y, 0.0f, 1e-4f) << "the bar stays level";
  }
}

// Covers both ways a bar can lose its enemy. Destroying a living enemy takes the bar, its child,
// at once; a killed enemy first only hides the bar, which is destroyed later along with the body.
TEST_F(HealthBarTest, EnemiesRemovedUnderTheirBarsTakeTheBarsAlong) {
  Enemy& killed = SpawnEnemy("Enemy", -1.0f);
  Enemy& removed = SpawnEnemy("Enemy", 1.0f);
  const StageEntities stage{&killed, &removed};
  StartStage(&stage);
  const rs::Ref<HealthBarUI> killedBar = panel->healthBar()[0];
  const rs::Ref<HealthBarUI> removedBar = panel->healthBar()[1];

  scene.world.Destroy(removed.Object());  // still alive: the bar goes without unsubscribing
  EXPECT_FALSE(removedBar.Get());
  scene.Hit(killed.Object(), killed.maxHealth);
  EXPECT_FALSE(killedBar->Object().ActiveSelf());
  scene.Run(6.5f);  // sunk and removed
  EXPECT_FALSE(killedBar.Get());

  // Both bars are already destroyed at this point, so clearing the old stage must cope with bars
  // that no longer exist.
  StartStage(nullptr);
  EXPECT_TRUE(panel->healthBar().empty());
}

// The enemy is built by hand with no ragdoll at all. The panel still holds a bar object for it,
// but an inactive one, and logs an error naming the entity.
TEST_F(HealthBarTest, EnemyWithoutAHeadMuscleGetsAnErrorAndNoBar) {
  rs::log::ExpectFaults expected;
  rs::log::Capture log(rs::log::Level::Error);
  scene.world.BeginBatch();
  rs::SceneObject& headless = scene.world.CreateObject("Scarecrow");
  Enemy& enemy = headless.AddComponent<Enemy>();
  scene.container->InjectObject(headless);
  scene.world.EndBatch();
  HealthBarUI* bar = StartAlone(enemy);
  EXPECT_TRUE(log.Contains("Health bar: \"Scarecrow\" has no ragdoll muscle named \"Head\" to carry its bar"));
  ASSERT_TRUE(bar);
  EXPECT_FALSE(OnlyBar()->Object().ActiveSelf());
  // Later frames must also get by with a bar that has no head to follow.
  scene.Frames(2);
}

// Two of the four values are faulty: a width of 0 and a colour of three numbers instead of four.
// Each is logged once and keeps its default, while the good values beside them still apply, so one
// bad entry does not reject the file.
TEST(HealthBarTuning, FaultyValuesAreLoggedWithTheFileAndTheDefaultsStay) {
  rs::testing::TempFolder folder;
  const auto file = folder / "hud.json";
  // The temporary stream closes at the end of this statement, so the text is on disk before
  // LoadHudTuning reads it.
  std::ofstream(file) << R"({"healthBarMaxWidth": 0, "healthBarPlateColor": [1, 0, 0],
                             "healthBarOutlineColor": [0.5, 0.5, 0.5, 1], "healthBarHeight": 0.3})";
  rs::log::Capture log(rs::log::Level::Error);
  const HudTuning tuning = LoadHudTuning(file);
  const HudTuning& defaults = ShippedHudTuning();
  EXPECT_EQ(tuning.healthBarMaxWidth, defaults.healthBarMaxWidth);
  EXPECT_EQ(tuning.healthBarPlateColor, defaults.healthBarPlateColor);
  EXPECT_EQ(tuning.healthBarOutlineColor, glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
  EXPECT_FLOAT_EQ(tuning.healthBarHeight, 0.3f);
  ASSERT_EQ(log.Errors().size(), 2u);
  EXPECT_TRUE(log.Contains(file.string() + ": healthBarMaxWidth: must be above 0"));
  EXPECT_TRUE(log.Contains(file.string() + ": healthBarPlateColor: expected [r, g, b, a]"));
}

}  // namespace
}  // namespace game
