// Enemy kinds look apart and enemies of one kind are not copies: each kind wears its own gear
// in its own colours, each enemy gets its own shade from the kind's seeded stream, and none of
// it changes what a shot or the ground meets.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "game/composition/runtime_systems.h"
#include "game/world/target/target_templates.h"
#include "game/world/target/target_tuning.h"
#include "platform/core/world.h"
#include "platform/files/temp_folder.h"
#include "platform/log/log.h"
#include "platform/physics/collider.h"
#include "platform/random/random.h"
#include "platform/render/mesh_renderer.h"

namespace game::test {
namespace {

// What one spawned enemy looks like: its body's shade and which gear pieces it wears.
struct Look {
  // Both tints start at zero, which stands for not found: an enemy without a drawn Face keeps a
  // zero skin tint and fails the check for it.
  glm::vec4 bodyTint{0.0f};
  glm::vec4 skinTint{0.0f};
  // One entry per Gear object, null where the piece has no renderer, so the size is the number of
  // pieces worn. SpawnLooks destroys its world before it returns, so compare the sizes and do not
  // follow these pointers afterwards.
  std::vector<const rs::Model*> gear;
  size_t colliders = 0;
};

// Walks the whole hierarchy depth first and adds to the same look at each step, so it needs a
// fresh Look for each enemy. If two drawn objects share the name Face or Spine, the one visited
// last gives the tint.
void Visit(rs::Transform& t, Look& look) {
  rs::SceneObject& o = t.Object();
  // The ragdoll's muscles are drawn; the animated skeleton's bones of the same names are not.
  const rs::MeshRenderer* drawn = o.GetComponent<rs::MeshRenderer>();
  if (o.Name() == "Gear") {
    look.gear.push_back(drawn ? drawn->model.get() : nullptr);
    EXPECT_EQ(o.GetComponent<rs::physics::Collider>(), nullptr) << "gear is drawn only";
  }
  if (drawn && o.Name() == "Face") look.skinTint = drawn->tint;
  if (drawn && o.Name() == "Spine") look.bodyTint = drawn->tint;
  // Counts objects that carry a collider, not the colliders themselves: an object with two still
  // adds one.
  if (o.GetComponent<rs::physics::Collider>()) ++look.colliders;
  for (size_t i = 0; i < t.ChildCount(); ++i) Visit(*t.GetChild(i), look);
}

// Builds a new world and registers the templates anew on each call, so an edited tuning takes
// effect and the kind's stream of shades starts from its beginning. The enemies of one call share
// that world and draw from the stream one after another.
std::vector<Look> SpawnLooks(const TargetTuning& tuning, const char* kind, int count) {
  rs::World world;
  AddRuntimeSystems(world);
  RegisterTargetTemplates(world.Templates(), tuning);
  std::vector<Look> looks;
  for (int i = 0; i < count; ++i) {
    rs::SceneObject* enemy = world.Spawn(kind, nullptr);
    // The entry is added before the spawn is checked, so the result has count entries even when a
    // spawn fails, and indexes stay in step between two calls.
    looks.emplace_back();
    if (enemy) Visit(enemy->GetTransform(), looks.back());
  }
  return looks;
}

TEST(EnemyLook, EachEnemyHasItsOwnShadeWithinItsKindsSpreadTheSameEveryRun) {
  const TargetTuning& tuning = ShippedTargetTuning();
  const EnemyKindTuning& grunt = tuning.enemy;
  ASSERT_GT(grunt.tintSpread, 0.0f);
  rs::Random::Shared().Seed(7);
  const std::vector<Look> looks = SpawnLooks(tuning, "Enemy", 12);
  // Shared was seeded with 7 before the spawns, so its next bits match the first bits of a fresh
  // generator with that seed only if spawning drew nothing from it.
  EXPECT_EQ(rs::Random::Shared().NextBits(), rs::Random(7).NextBits()) << "the game's own generator is untouched";

  std::set<std::tuple<float, float, float>> shades;
  for (const Look& look : looks) {
    shades.insert({look.bodyTint.r, look.bodyTint.g, look.bodyTint.b});
    for (int c = 0; c < 3; ++c) {
      // The two spreads multiply, so the limits are the products of their extremes. With spreads
      // of 0.1 and 0.05, a channel could run from 0.9 * 0.95 = 0.855 to 1.1 * 1.05 = 1.155; the
      // 1e-5 allows for float rounding.
      const float most = (1.0f + grunt.tintSpread) * (1.0f + grunt.hueSpread) + 1e-5f;
      const float least = (1.0f - grunt.tintSpread) * (1.0f - grunt.hueSpread) - 1e-5f;
      EXPECT_LE(look.bodyTint[c], most);
      EXPECT_GE(look.bodyTint[c], least);
    }
    EXPECT_NE(look.skinTint, glm::vec4(0.0f)) << "the face has its shade";
  }
  EXPECT_EQ(shades.size(), looks.size()) << "no two enemies of the wave share a shade";

  const std::vector<Look> again = SpawnLooks(tuning, "Enemy", 12);
  for (size_t i = 0; i < looks.size(); ++i) {
    EXPECT_EQ(again[i].bodyTint, looks[i].bodyTint) << i;
    EXPECT_EQ(again[i].gear.size(), looks[i].gear.size()) << i;
  }
}

TEST(EnemyLook, KindsWearTheirOwnGearAndAShareOfTheKindWearsAPiece) {
  // A copy, because the test rewrites the grunt's gear below and the shipped tuning must stay as
  // it is for other tests.
  TargetTuning tuning = ShippedTargetTuning();
  const std::vector<Look> grunts = SpawnLooks(tuning, "Enemy", 40);
  const std::vector<Look> helmets = SpawnLooks(tuning, "EnemyHelmet", 1);
  const std::vector<Look> heavies = SpawnLooks(tuning, "EnemyHeavy", 1);
  EXPECT_EQ(helmets[0].gear.size(), tuning.enemyHelmet.gear.size()) << "every piece worn at chance 1";
  EXPECT_EQ(heavies[0].gear.size(), tuning.enemyHeavy.gear.size());

  // Half the grunts wear a cap (crown and brim together), none wears half a cap.
  tuning.enemy.gear = {{.bone = "Head", .size = {0.2f, 0.05f, 0.2f}, .chance = 0.5f, .set = "cap"},
                       {.bone = "Head", .size = {0.2f, 0.02f, 0.1f}, .set = "cap"},
                       {.bone = "Spine", .size = {0.3f, 0.3f, 0.3f}}};
  const std::vector<Look> capped = SpawnLooks(tuning, "Enemy", 40);
  int withCap = 0;
  for (const Look& look : capped) {
    // The spine piece is worn by all, so a bare head gives 1 and a full cap gives 1 + 2 = 3. A
    // count of 2 would mean that the crown and the brim were drawn by chance separately.
    ASSERT_TRUE(look.gear.size() == 1 || look.gear.size() == 3) << look.gear.size();
    withCap += look.gear.size() == 3;
    EXPECT_EQ(look.colliders, capped[0].colliders) << "gear adds no collider";
  }
  // About 20 of 40 are expected at chance 0.5; the wide limits of 11 to 29 check the share without
  // fixing the exact draw.
  EXPECT_GT(withCap, 10);
  EXPECT_LT(withCap, 30);
  tuning.enemy.gear.clear();
  EXPECT_EQ(SpawnLooks(tuning, "Enemy", 1)[0].colliders, capped[0].colliders) << "the same bodies with no gear";
}

TEST(EnemyLook, FaultyGearIsReportedWithItsPathAndLeftOut) {
  struct Case {
    const char* piece;
    const char* reported;
  };
  const Case cases[] = {
      {R"({"bone": "Tail", "shape": "box", "size": [1, 1, 1]})", "Enemy.gear[1].bone: no muscle named \"Tail\""},
      {R"({"bone": "Head", "shape": "pyramid", "size": [1, 1, 1]})",
       "Enemy.gear[1].shape: unknown \"pyramid\" (box, sphere, cylinder, capsule, cone)"},
      {R"({"bone": "Head", "shape": "box", "size": [1, 0, 1]})", "Enemy.gear[1].size"},
      {R"({"bone": "Head", "shape": "box", "size": [1, 1, 1], "color": "pink"})",
       "Enemy.gear[1].color: unknown \"pink\" (gear, accent, skin, body)"},
      {R"({"bone": "Head", "shape": "box", "size": [1, 1, 1], "chance": 1.5})",
       "Enemy.gear[1].chance: must be from 0 to 1"},
      {R"({"shape": "box", "size": [1, 1, 1]})", "Enemy.gear[1].bone"},
  };
  rs::testing::TempFolder folder;
  for (const Case& c : cases) {
    const auto file = folder / "targets.json";
    // The sound piece comes first, which makes the faulty one gear[1] as in the expected paths.
    // The stream is a temporary, so the file is closed and complete before it is read.
    std::ofstream(file) << R"({"Enemy": {"gear": [{"bone": "Spine", "shape": "sphere", "size": [0.3, 0.3, 0.3]}, )"
                        << c.piece << "]}}";
    rs::log::Capture capture;
    const TargetTuning t = ReadTargetTuning(file);
    ASSERT_EQ(capture.Errors().size(), 1u) << c.piece;
    EXPECT_TRUE(capture.Contains(c.reported)) << capture.Errors()[0];
    ASSERT_EQ(t.enemy.gear.size(), 1u) << "the good piece stays, the faulty one is left out";
    EXPECT_EQ(t.enemy.gear[0].shape, rs::shapes::Primitive::Sphere);
  }
}

}  // namespace
}  // namespace game::test
