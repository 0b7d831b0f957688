// Collection: every thrown coin flies to the money counter on the real clock and is credited as
// it arrives; then the coins go and the stage is told.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "currency_scene.h"
#include "game/world/target/chest_box.h"
#include "game/world/target/enemy.h"
#include "platform/haptics/haptics.h"
#include "platform/log/log.h"
#include "support/wait.h"

namespace game {
namespace {

using test::CurrencyScene;
using test::kFrame;

// Throws `count` coins from a chest hit and lets them land.
void ThrowAndLand(CurrencyScene& scene, int count, const glm::vec3& at = {0, 0, -5}) {
  ChestBox& chest = scene.Spawn<ChestBox>("Chest", at);
  chest.tuning.moneyCountPerDamage = count;
  scene.Frames(1);
  scene.Hit(chest);
  scene.Run(1.1f);
}

struct Completion {
  std::optional<double> realTime;
  int money = 0;
};

struct Collection {
  double startedAt = 0.0;
  Completion done;
};

std::unique_ptr<Collection> Collect(CurrencyScene& scene) {
  auto c = std::make_unique<Collection>();
  c->startedAt = scene.world.GetClock().RealTime();
  Collection* raw = c.get();
  scene.manager->CollectAllCurrenciesWithAnim([raw, &scene] {
    raw->done.realTime = scene.world.GetClock().RealTime();
    raw->done.money = scene.gameData.currency;
  });
  return c;
}

TEST(CoinCollection, AHundredCoinsAreAllCreditedWhenTheLastArrivesAsCollectionEndsOnTheRealClock) {
  for (float timeScale : {1.0f, 0.1f}) {
    SCOPED_TRACE(timeScale);
    CurrencyScene scene;
    ThrowAndLand(scene, 100);
    ASSERT_EQ(scene.Coins().size(), 100u);
    std::vector<rs::Ref<rs::SceneObject>> coins = scene.Coins();
    scene.gameData.currency = 7;
    scene.world.GetClock().SetTimeScale(timeScale);

    rs::log::Capture log;
    auto collection = Collect(scene);
    EXPECT_TRUE(log.Contains("Time 1.2425"));
    scene.Frames(1);  // the first coin leaves at once, the last after 0.7425 s
    EXPECT_LT(scene.Coin(0).LocalScale().x, 1.0f);
    EXPECT_EQ(scene.Coin(99).LocalScale().x, 1.0f);

    int moneyBeforeTheEnd = 0;
    ASSERT_TRUE(rs::testing::StepUntil([&] { return collection->done.realTime.has_value(); }, 120,
                                       [&] {
                                         moneyBeforeTheEnd = scene.gameData.currency;
                                         scene.Frames(1);
                                       },
                                       "the end of the collection"));
    const double took = *collection->done.realTime - collection->startedAt;
    EXPECT_GE(took, 1.2425 - 1e-4);
    EXPECT_LT(took, 1.2425 + kFrame);
    EXPECT_LT(moneyBeforeTheEnd, 107);  // the last arrival shares the final frame
    EXPECT_EQ(collection->done.money, 107);
    EXPECT_EQ(scene.gameData.currency, 107);
    EXPECT_EQ(log.Count("Money Seq Complete"), 1u);
    EXPECT_TRUE(scene.Coins().empty());
    for (const auto& coin : coins) EXPECT_FALSE(coin.Get());
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
  }
}

TEST(CoinCollection, CoinsFlyShrinkingToThePointFiveUnitsAlongTheCameraRayThroughTheCounter) {
  CurrencyScene scene;
  ThrowAndLand(scene, 40);
  const glm::vec3 screen = scene.counter->GetTransform().Position();
  const glm::vec3 target = scene.camera->ScreenPointToRay({screen.x, screen.y}).GetPoint(5.0f);
  auto collection = Collect(scene);
  scene.Run(0.6f);  // coins 0 to 13 have arrived (coin i at 0.5 + i x 0.0075 s), 14 to 39 are on their way
  EXPECT_NEAR(glm::distance(scene.Coin(0).Position(), target), 0.0f, 1e-4f);
  EXPECT_NEAR(scene.Coin(0).LocalScale().x, 0.2f, 1e-5f);
  EXPECT_GT(glm::distance(scene.Coin(39).Position(), target), 0.01f);
  EXPECT_GT(scene.Coin(39).LocalScale().x, 0.2f);
  EXPECT_EQ(scene.gameData.currency, 14);
  scene.Run(0.2f);
  EXPECT_EQ(collection->done.money, 40);
}

TEST(CoinCollection, CoinsStillInTheAirStopTheirThrowAndStayAtTheCounterOnceThere) {
  CurrencyScene scene;
  ChestBox& chest = scene.Spawn<ChestBox>("Chest", {0, 0, -5});
  chest.tuning.moneyCountPerDamage = 10;
  scene.Frames(1);
  scene.Hit(chest);
  scene.Run(0.3f);  // rising: each throw lasts a second, its fall would go on to 1 s
  ASSERT_EQ(scene.Coins().size(), 10u);
  const glm::vec3 screen = scene.counter->GetTransform().Position();
  const glm::vec3 target = scene.camera->ScreenPointToRay({screen.x, screen.y}).GetPoint(5.0f);
  auto collection = Collect(scene);
  scene.Run(0.55f);  // coins 0 to 6 have arrived by now, while their throws would still be falling
  for (size_t i = 0; i <= 6; ++i)
    EXPECT_NEAR(glm::distance(scene.Coin(i).Position(), target), 0.0f, 1e-4f) << "coin " << i;
  ASSERT_TRUE(rs::testing::StepUntil([&] { return collection->done.realTime.has_value(); }, 60,
                                     [&] { scene.Frames(1); }, "the end of the collection"));
  EXPECT_EQ(collection->done.money, 10);
}

TEST(CoinCollection, WithNoCoinsTheStageIsToldAfterTheFlightTimeAndNothingIsCredited) {
  CurrencyScene scene;
  scene.gameData.currency = 12;
  scene.manager->targetRoot = nullptr;  // not needed when nothing flies
  rs::log::Capture log;
  auto collection = Collect(scene);
  EXPECT_TRUE(log.Contains("Time 0.4925"));
  scene.Run(0.45f);
  EXPECT_FALSE(collection->done.realTime);
  scene.Run(0.1f);
  ASSERT_TRUE(collection->done.realTime);
  const double took = *collection->done.realTime - collection->startedAt;
  EXPECT_GE(took, 0.4925 - 1e-4);
  EXPECT_LT(took, 0.4925 + kFrame);
  EXPECT_EQ(scene.gameData.currency, 12);
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST(CoinCollection, CoinsThrownAfterTheCollectionStartedStayPutUncreditedAndGoWhenItEnds) {
  CurrencyScene scene;
  ThrowAndLand(scene, 2);
  Enemy& late = scene.Spawn<Enemy>("Enemy", {3, 0, -8}, 180.0f);
  late.tuning.dropMoneyCount = 3;
  scene.Frames(1);
  auto collection = Collect(scene);
  scene.Hit(late, 100);
  scene.Frames(1);
  ASSERT_EQ(scene.Coins().size(), 5u);
  std::vector<rs::Ref<rs::SceneObject>> lateCoins(scene.Coins().begin() + 2, scene.Coins().end());
  std::vector<float> lateScales;
  ASSERT_TRUE(rs::testing::StepUntil([&] { return collection->done.realTime.has_value(); }, 120,
                                     [&] {
                                       lateScales.clear();
                                       for (const auto& coin : lateCoins)
                                         lateScales.push_back(coin.Get()->GetTransform().LocalScale().x);
                                       scene.Frames(1);
                                     },
                                     "the end of the collection"));
  EXPECT_EQ(lateScales, std::vector<float>(3, 1.0f));  // never flown
  EXPECT_EQ(collection->done.money, 2);
  for (const auto& coin : lateCoins) EXPECT_FALSE(coin.Get());
  EXPECT_TRUE(scene.Coins().empty());
}

TEST(CoinCollection, ASecondRequestDuringACollectionCreditsEveryCoinOnceAndEndsWithIt) {
  CurrencyScene scene;
  ThrowAndLand(scene, 10);
  auto first = Collect(scene);
  scene.Run(0.3f);  // the first coins are on their way
  auto second = Collect(scene);
  ASSERT_TRUE(rs::testing::StepUntil([&] { return first->done.realTime.has_value(); }, 120, [&] { scene.Frames(1); },
                                     "the end of the first collection"));
  EXPECT_EQ(first->done.money, 10);
  ASSERT_TRUE(second->done.realTime);
  EXPECT_EQ(*second->done.realTime, *first->done.realTime);
  EXPECT_EQ(second->done.money, 10);
  EXPECT_TRUE(scene.Coins().empty());
  scene.Run(2.0f);
  EXPECT_EQ(scene.gameData.currency, 10);
}

TEST(CoinCollection, ArrivalsPlayOneHapticPerQuarterSecondOfGameTimeWhenHapticsAreOn) {
  for (bool on : {true, false}) {
    SCOPED_TRACE(on);
    CurrencyScene scene;
    rs::Haptics& haptics = *scene.world.FindSystem<rs::Haptics>();
    haptics.SetHapticsEnabled(on);
    ThrowAndLand(scene, 8);
    const uint64_t before = haptics.ImpactCount();
    auto first = Collect(scene);
    scene.Run(0.6f);  // all eight arrive within 0.06 s of each other
    ASSERT_TRUE(first->done.realTime);
    EXPECT_EQ(haptics.ImpactCount() - before, on ? 1u : 0u);

    // A later collection ticks again once the quarter second is over.
    ThrowAndLand(scene, 2, {3, 0, -5});
    auto second = Collect(scene);
    scene.Run(0.6f);
    EXPECT_EQ(haptics.ImpactCount() - before, on ? 2u : 0u);
    EXPECT_EQ(scene.gameData.currency, 10);
  }
}

TEST(CoinCollection, CollectedCoinsAreThrownAgainFullSizeWithoutNewObjectsAndOldRefsStayEmpty) {
  CurrencyScene scene;
  const size_t empty = scene.world.LiveObjectCount();
  ThrowAndLand(scene, 12);
  const size_t objects = scene.world.LiveObjectCount();
  const size_t chest = objects - empty - 12;
  std::vector<rs::Ref<rs::SceneObject>> first = scene.Coins();
  auto collection = Collect(scene);
  while (!collection->done.realTime) scene.Frames(1);

  ThrowAndLand(scene, 12, {3, 0, -5});  // a second chest's objects and no more
  EXPECT_EQ(scene.world.LiveObjectCount(), objects + chest);
  for (const auto& coin : first) EXPECT_FALSE(coin.Get());  // put away is as good as gone
  ASSERT_EQ(scene.Coins().size(), 12u);
  for (size_t i = 0; i < scene.Coins().size(); ++i) {
    EXPECT_FLOAT_EQ(scene.Coin(i).LocalScale().x, 1.0f);   // collections shrink them to a fifth
    EXPECT_NEAR(scene.Coin(i).Position().y, 0.0f, 0.05f);  // landed where this throw put them
  }

  // Taking one away by hand leaves the rest in order and credits nothing.
  rs::Ref<rs::SceneObject> second = scene.Coins()[1];
  scene.manager->RemoveCurrency(*scene.Coins()[0].Get());
  EXPECT_EQ(scene.Coins().size(), 11u);
  EXPECT_EQ(scene.Coins()[0], second);
  EXPECT_EQ(scene.gameData.currency, 12);
}

}  // namespace
}  // namespace game
