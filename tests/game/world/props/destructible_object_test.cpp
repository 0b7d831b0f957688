// Health of a prop: hits until it breaks, the hooks in order, and the extra colliders that take
// hits for it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/world/props/destructible_object.h"
#include "game/world/props/destructible_object_collider.h"
#include "platform/core/world.h"
#include "platform/log/check.h"
#include "platform/log/log.h"

namespace game {
namespace {

// Writes each hook call with its damage into one list, so a test can compare both the number of
// calls and the order between the two hooks.
class RecordingProp : public DestructibleObject {
 public:
  std::vector<std::string> calls;

 protected:
  void OnDamageTaken(int damage, rs::SceneObject*) override { calls.push_back("taken " + std::to_string(damage)); }
  void OnDead(int damage, rs::SceneObject*) override { calls.push_back("dead " + std::to_string(damage)); }
};

// One row of the table: a prop with this much health takes the hits in turn and must end with
// these hook calls and this health.
struct HitCase {
  // Becomes the suffix of the test's name, so it has to be unique and made of letters, digits or
  // underscores.
  const char* name;
  float maxHealth;
  std::vector<int> hits;
  std::vector<std::string> calls;
  float health;
};

class DestructibleObjectHits : public ::testing::TestWithParam<HitCase> {};

// All hits of a case go to the same prop, including those after its death, which must add no call
// and leave the health alone.
TEST_P(DestructibleObjectHits, CallsTheHooksUntilTheKillingHitAndIgnoresTheRest) {
  const HitCase& c = GetParam();
  rs::World world;
  rs::SceneObject& source = world.CreateObject("Bullet");
  world.BeginBatch();  // authored values are in place before creation, as in a level scene
  auto& prop = world.CreateObject("Prop").AddComponent<RecordingProp>();
  prop.maxHealth = c.maxHealth;
  world.EndBatch();
  for (int damage : c.hits) prop.TakeDamage(damage, &source);
  EXPECT_EQ(prop.calls, c.calls);
  EXPECT_FLOAT_EQ(prop.currentHealth, c.health);
}

// 2.5 goes to 1.5, 0.5 and -0.5, and the fourth hit is ignored. Exactly 0 already counts as dead.
// Health is not clamped: 5 - 40 stays at -35. It is not capped either: a hit of -3 lifts 2 to 5,
// above the maximum, and 4 more leave 1. On the killing hit "taken" comes before "dead".
INSTANTIATE_TEST_SUITE_P(
    Cases, DestructibleObjectHits,
    ::testing::Values(HitCase{"FractionalHealthBreaksOnTheThirdHit",
                              2.5f,
                              {1, 1, 1, 1},
                              {"taken 1", "taken 1", "taken 1", "dead 1"},
                              -0.5f},
                      HitCase{"AHitOfZeroStillCounts", 1.0f, {0, 1}, {"taken 0", "taken 1", "dead 1"}, 0.0f},
                      HitCase{"OverkillDiesOnce", 5.0f, {40, 40}, {"taken 40", "dead 40"}, -35.0f},
                      HitCase{"NoHealthIsDeadFromTheStart", 0.0f, {5}, {}, 0.0f},
                      HitCase{"ANegativeHitHeals", 2.0f, {-3, 4}, {"taken -3", "taken 4"}, 1.0f}),
    [](const ::testing::TestParamInfo<HitCase>& info) { return info.param.name; });

// The collider sits two levels below its prop, with a plain object between them, so looking at the
// direct parent alone would not find it.
TEST(DestructibleObjectCollider, ForwardsHitsToItsPropAndSharesItsIdentity) {
  rs::World world;
  rs::SceneObject& source = world.CreateObject("Bullet");
  world.BeginBatch();
  rs::SceneObject& root = world.CreateObject("Prop");
  auto& prop = root.AddComponent<RecordingProp>();
  prop.maxHealth = 3.0f;
  rs::SceneObject& part = world.CreateObject("Part", &root.GetTransform());
  // Left empty: the prop above it is found.
  auto& found = world.CreateObject("Found", &part.GetTransform()).AddComponent<DestructibleObjectCollider>();
  // Creation happens here, with the maximum health set and the chain of parents complete.
  world.EndBatch();

  // 3 - 2 = 1: the hit on the part is taken from the prop's own health.
  found.TakeDamage(2, &source);
  EXPECT_FLOAT_EQ(prop.currentHealth, 1.0f);
  // The same hash marks the collider and the prop as one thing for code that tells targets apart
  // by it; the second prop below must get another.
  EXPECT_EQ(found.SourceObjectHash(), prop.SourceObjectHash());

  auto& other = world.CreateObject("Other").AddComponent<RecordingProp>();
  EXPECT_NE(other.SourceObjectHash(), prop.SourceObjectHash());
  EXPECT_FALSE(found.shouldNotTakeExplosiveDamage());
}

TEST(DestructibleObjectCollider, OneThatBelongsToNoPropIsReportedAndTakesHitsHarmlessly) {
  rs::log::ExpectFaults expected;
  rs::World world;
  // Has to exist before the stray collider, because the report is expected as soon as the
  // component is added outside a batch.
  rs::log::Capture capture;
  auto& stray = world.CreateObject("Stray").AddComponent<DestructibleObjectCollider>();
  EXPECT_TRUE(capture.Contains("Prop collider \"Stray\" belongs to no destructible prop"));
  // With no prop to pass the hit to, the call must simply return, here even without a source.
  stray.TakeDamage(3, nullptr);
  // A stray collider still needs a hash that does not match the one of an unrelated prop.
  EXPECT_NE(stray.SourceObjectHash(), world.CreateObject("Other").AddComponent<RecordingProp>().SourceObjectHash());
}

}  // namespace
}  // namespace game
