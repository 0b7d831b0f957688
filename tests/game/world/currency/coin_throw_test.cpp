// Coins thrown by kills and by hits on chests and safes: when, from where, how high and where
// they land.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "currency_scene.h"
#include "game/world/target/chest_box.h"
#include "game/world/target/enemy.h"
#include "game/world/target/safe_box.h"
#include "platform/log/check.h"
#include "platform/log/log.h"

namespace game {
namespace {

using test::CurrencyScene;

// Hits and kills targets in a small running scene and watches the coins that the currency manager
// spawns. The usual path is to spawn a target, set its coin counts, hit it, then step frames while
// keeping each coin's highest y, and at the end compare peaks and resting places with the allowed
// ranges. The clock's time scale is set to zero where coins must be seen at their starting point,
// and has to be restored before they can fly.
constexpr float kEps = 1e-4f;
// Bullet's ray against the floor box is good to about a ten-thousandth.
constexpr float kOnFloor = 1e-3f;

// Length in the floor plane only, so the height a target stands at does not count towards how far
// its coins landed.
float Flat(const glm::vec3& v) { return std::hypot(v.x, v.z); }

TEST(CoinThrow, AKilledEnemyThrowsItsCoinsAFrameLaterFromAboveItOntoTheFloorAroundIt) {
  CurrencyScene scene;
  Enemy& enemy = scene.Spawn<Enemy>("Enemy", {1, 0, -8}, 180.0f);
  enemy.tuning.dropMoneyCount = 5;
  scene.Frames(2);
  const glm::vec3 at = enemy.GetTransform().Position();
  scene.Hit(enemy, 100);
  ASSERT_TRUE(enemy.isDead());
  EXPECT_TRUE(scene.Coins().empty());

  scene.world.GetClock().SetTimeScale(0.0f);  // holds the coins where they appear
  scene.Frames(1);
  ASSERT_EQ(scene.Coins().size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(scene.Coin(i).Parent(), &scene.manager->GetTransform());
    EXPECT_NEAR(glm::distance(scene.Coin(i).Position(), at + glm::vec3(0, 1, 0)), 0.0f, kEps);
  }

  scene.world.GetClock().SetTimeScale(1.0f);
  std::vector<float> peak(5, 0.0f);
  // 70 frames are about 1.17 s, more than the one second a throw lasts, so the positions read
  // afterwards are resting places.
  for (int f = 0; f < 70; ++f) {
    scene.Frames(1);
    for (size_t i = 0; i < 5; ++i) peak[i] = std::max(peak[i], scene.Coin(i).Position().y);
  }
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const glm::vec3 landed = scene.Coin(i).Position();
    EXPECT_NEAR(landed.y, 0.0f, kOnFloor);
    EXPECT_LE(Flat(landed - at), 3.0f + kEps);
    // The peak is sampled once a frame and can miss the true apex, which only ever makes it lower.
    // The lower limit therefore has visible slack and the upper one just rounding.
    EXPECT_GE(peak[i], at.y + 1.45f);
    EXPECT_LE(peak[i], at.y + 3.0f + kEps);
  }
  EXPECT_EQ(scene.Coins().size(), 5u);
}

TEST(CoinThrow, AChestHitAndBrokenByOneShotThrowsItsHitCoinsAtOnceAndItsBurstOnePerFrame) {
  CurrencyScene scene;
  ChestBox& chest = scene.Spawn<ChestBox>("Chest", {0, 0, -6});
  chest.tuning.moneyCountPerDamage = 2;
  chest.tuning.onDieMoneyCount = 4;
  // With one health left, a single hit of 1 both damages and breaks the chest, which sets off both
  // throws.
  chest.currentHealth = 1;
  scene.Hit(chest);
  ASSERT_TRUE(chest.isDead());

  std::vector<size_t> counts;
  std::vector<float> peak(6, 0.0f);
  // The sixth coin appears in the fourth frame and needs about 60 more to land, so 70 frames cover
  // it.
  for (int f = 0; f < 70; ++f) {
    scene.Frames(1);
    counts.push_back(scene.Coins().size());
    for (size_t i = 0; i < scene.Coins().size(); ++i) peak[i] = std::max(peak[i], scene.Coin(i).Position().y);
  }
  // The hit's two in the first frame with the burst's first, then the burst at 0.01 s apart.
  EXPECT_EQ(std::vector<size_t>(counts.begin(), counts.begin() + 5), (std::vector<size_t>{3, 4, 5, 6, 6}));
  EXPECT_EQ(counts.back(), 6u);
  for (size_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    // The list keeps the order of spawning: coins 0 and 1 are the hit's, 2 to 5 the burst's, which
    // arc higher.
    const bool burst = i >= 2;
    EXPECT_GE(peak[i], burst ? 4.95f : 1.45f);
    EXPECT_LE(peak[i], (burst ? 8.0f : 3.0f) + kEps);
    EXPECT_NEAR(scene.Coin(i).Position().y, 0.0f, kOnFloor);
    EXPECT_LE(Flat(scene.Coin(i).Position() - glm::vec3(0, 0, -6)), 3.0f + kEps);
  }
}

TEST(CoinThrow, ASafeSpraysItsCoinsLowInAFanInFrontOfIt) {
  // Turning the safe shows that the fan follows its forward direction and not a fixed world axis.
  for (float yaw : {0.0f, 90.0f, -135.0f}) {
    SCOPED_TRACE(yaw);
    CurrencyScene scene;
    SafeBox& safe = scene.Spawn<SafeBox>("Safe", {0, 0, -4}, yaw);
    safe.tuning.moneyCountPerDamage = 6;
    safe.tuning.onDieMoneyCount = 10;
    safe.currentHealth = 1;
    const glm::vec3 at = safe.GetTransform().Position();
    const glm::vec3 forward = safe.GetTransform().Forward();
    scene.Hit(safe);
    // Game time stops after the hit, so the next frame spawns coins without moving them and the
    // burst gets no further than its first.
    scene.world.GetClock().SetTimeScale(0.0f);
    scene.Frames(1);
    ASSERT_EQ(scene.Coins().size(), 7u);  // the hit's six and the first of the burst
    for (size_t i = 0; i < 7; ++i)
      EXPECT_NEAR(glm::distance(scene.Coin(i).Position(), at + glm::vec3(0, 1, 0)), 0.0f, kEps);

    scene.world.GetClock().SetTimeScale(1.0f);
    std::vector<float> peak(16, 0.0f);
    for (int f = 0; f < 60; ++f) {
      scene.Frames(1);
      for (size_t i = 0; i < scene.Coins().size(); ++i) peak[i] = std::max(peak[i], scene.Coin(i).Position().y);
    }
    ASSERT_EQ(scene.Coins().size(), 16u);
    for (size_t i = 0; i < 16; ++i) {
      SCOPED_TRACE(i);
      const glm::vec3 landed = scene.Coin(i).Position();
      const glm::vec3 away = landed - at;
      EXPECT_NEAR(landed.y, 0.0f, kOnFloor);
      EXPECT_GE(Flat(away), 5.0f - kEps);
      EXPECT_LE(Flat(away), 10.0f + kEps);
      // With the height dropped, the dot product is the cosine of the horizontal angle to forward.
      // It shrinks as the angle grows, so at least cos 45, about 0.707, means within 45 degrees to
      // either side.
      const float cosine = glm::dot(glm::normalize(glm::vec3(away.x, 0, away.z)), forward);
      EXPECT_GE(cosine, std::cos(glm::radians(45.0f)) - kEps);
      // Started 1 above the safe, the apex 0.5 to 1 above the safe's own height.
      EXPECT_LE(peak[i], 1.0f + kEps);
    }
  }
}

// Where coins land and how high they arc is the manager's tuning (coin_flights.json): pinned to
// one value each, every coin lands on the spot and peaks at the height the tuning gives.
TEST(CoinThrow, WhereCoinsLandAndHowHighTheyArcIsTheTunings) {
  struct Case {
    const char* name;
    const char* target;
    float ahead;      // where the coins land: this far in front of the target
    float peakAbove;  // the apex over the target's height
  };
  for (const Case& c :
       {Case{"Enemy", "Enemy", 0.0f, 2.2f}, Case{"Chest", "Chest", 0.0f, 6.5f}, Case{"Safe", "Safe", 7.0f, 1.3f}}) {
    SCOPED_TRACE(c.name);
    CurrencyScene scene;
    CoinFlightTuning& tuning = scene.manager->tuning;
    tuning.landingRadius = 0.0f;
    tuning.arcHeightPerDrop = 0.0f;
    // The three arc heights differ, so a target that used another kind's range would miss its
    // expected peak.
    tuning.arcHeight = glm::vec2(2.2f);
    tuning.burstArcHeight = glm::vec2(6.5f);
    tuning.safeFanDegrees = 0.0f;
    tuning.safeDistance = glm::vec2(7.0f);
    tuning.safeArcHeight = glm::vec2(1.3f);
    BaseEntity& target = scene.Spawn<BaseEntity>(c.target, {0, 0, -12});
    if (auto* enemy = dynamic_cast<Enemy*>(&target)) enemy->tuning.dropMoneyCount = 3;
    if (auto* box = dynamic_cast<MoneyBox*>(&target)) {
      // No coins for the hit itself, so all three come from the breaking burst.
      box->tuning.moneyCountPerDamage = 0;
      box->tuning.onDieMoneyCount = 3;
      box->currentHealth = 1;
    }
    scene.Frames(2);
    const glm::vec3 at = target.GetTransform().Position();
    const glm::vec3 landing = at + target.GetTransform().Forward() * c.ahead;
    scene.Hit(target, 100);
    std::vector<float> peak(3, 0.0f);
    for (int f = 0; f < 90; ++f) {
      scene.Frames(1);
      // The bound of 3 keeps the write inside peak if more coins than expected appear; the size
      // check after the loop then reports them.
      for (size_t i = 0; i < scene.Coins().size() && i < 3; ++i)
        peak[i] = std::max(peak[i], scene.Coin(i).Position().y);
    }
    ASSERT_EQ(scene.Coins().size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      EXPECT_NEAR(Flat(scene.Coin(i).Position() - landing), 0.0f, 1e-3f);
      EXPECT_NEAR(peak[i], at.y + c.peakAbove, 0.1f);
    }
  }
}

TEST(CoinThrow, CoinsLandOnTheFloorUnderATargetOrAtItsOwnHeightWithoutOne) {
  struct Case {
    glm::vec3 chestAt;
    float landsAt;
  };
  // The first chest stands 2 above the floor and its coins still drop to 0. The last, at x = 100,
  // has no floor beneath it, so its coins come to rest at its own height of 2.
  for (const Case& c : {Case{{0, 2, -5}, 0.0f}, Case{{0, 0, -5}, 0.0f}, Case{{100, 2, -5}, 2.0f}}) {
    SCOPED_TRACE(c.chestAt.x + c.chestAt.y);
    CurrencyScene scene;
    ChestBox& chest = scene.Spawn<ChestBox>("Chest", c.chestAt);
    chest.tuning.moneyCountPerDamage = 3;
    scene.Frames(1);
    scene.Hit(chest);
    scene.Run(1.1f);
    ASSERT_EQ(scene.Coins().size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(scene.Coin(i).Position().y, c.landsAt, kOnFloor);
  }
}

TEST(CoinThrow, NothingIsThrownForOtherEntitiesNoCountsOrAMissingCoinTemplate) {
  rs::log::ExpectFaults expected;
  CurrencyScene scene;
  auto& plain = scene.world.CreateObject("Plain").AddComponent<BaseEntity>();
  // Raised by hand, since a plain BaseEntity is neither an Enemy nor a money box, and the last
  // call carries no entity at all.
  scene.signals->OnEnemyDied.Raise(&plain);
  scene.signals->OnChestBoxTakeDamage.Raise(&plain);
  scene.signals->OnChestBoxDie.Raise(nullptr);

  Enemy& broke = scene.Spawn<Enemy>("Enemy", {0, 0, -8}, 180.0f);
  broke.tuning.dropMoneyCount = 0;
  ChestBox& empty = scene.Spawn<ChestBox>("Chest", {2, 0, -6});
  // A negative count must act like zero. One health makes the same hit break the chest, so the
  // empty burst is tried too.
  empty.tuning.moneyCountPerDamage = -1;
  empty.tuning.onDieMoneyCount = 0;
  empty.currentHealth = 1;
  scene.Frames(1);
  // Stays open to the end of the test: the first half must leave it empty, so the one error
  // counted last belongs to the missing template.
  rs::log::Capture log;
  scene.Hit(broke, 100);
  scene.Hit(empty);
  scene.Run(0.5f);
  EXPECT_TRUE(scene.Coins().empty());
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();

  // Changed on a manager that is already running, so the name has to be looked up when coins are
  // thrown.
  scene.manager->pfMoney = "NoSuchCoin";
  Enemy& rich = scene.Spawn<Enemy>("Enemy", {-2, 0, -8}, 180.0f);
  scene.Frames(1);
  scene.Hit(rich, 100);
  scene.Frames(2);
  EXPECT_TRUE(scene.Coins().empty());
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("\"NoSuchCoin\" (pfMoney) is not registered"), std::string::npos) << log.Errors()[0];
}

}  // namespace
}  // namespace game
