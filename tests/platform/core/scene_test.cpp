// Scenes, kept objects and templates.
#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/log/log.h"
#include "recorder.h"

namespace rs {
namespace {

using test::kFrame;

// The order of registration sets the index: Boot is 0 and Level_01 is 1. Each test gets a fresh
// world with no scene loaded yet.
struct Scenes : ::testing::Test {
  World world;
  void SetUp() override {
    world.Scenes().Add("Boot", [](World& w) { w.CreateObject("BootThing"); });
    world.Scenes().Add("Level_01", [](World& w) { w.CreateObject("Level1Thing"); });
  }
};

TEST_F(Scenes, LoadingASceneThrowsAwayEverythingButTheKeptObjects) {
  ASSERT_TRUE(world.LoadScene(0));
  SceneObject* kept = world.FindObject("BootThing");
  ASSERT_NE(kept, nullptr);
  // Only the parent is marked as kept below; this child has to survive the load through it.
  world.CreateObject("Child", &kept->GetTransform());
  world.DontDestroyOnLoad(*kept);
  world.CreateObject("Loose");

  ASSERT_TRUE(world.LoadScene("Level_01"));
  world.Frame(kFrame);
  EXPECT_NE(world.FindObject("BootThing"), nullptr);
  EXPECT_NE(world.FindObject("Child"), nullptr);
  EXPECT_EQ(world.FindObject("Loose"), nullptr);
  EXPECT_NE(world.FindObject("Level1Thing"), nullptr);
  EXPECT_EQ(world.ActiveSceneName(), "Level_01");
  EXPECT_EQ(world.ActiveSceneIndex(), 1);
}

TEST_F(Scenes, ALoadAskedForInsideAFrameHappensAtItsEnd) {
  world.LoadScene("Boot");
  struct Loader : Component {
    // The load throws away the very object whose Update asks for it, so it has to wait until the
    // hooks of this frame are done.
    void Update() override { GetWorld().LoadScene("Level_01"); }
  };
  world.CreateObject("Loader").AddComponent<Loader>();
  world.Frame(kFrame);
  EXPECT_EQ(world.ActiveSceneName(), "Level_01");
  EXPECT_EQ(world.FindObject("Loader"), nullptr);
}

TEST_F(Scenes, AnUnknownSceneIsRefusedAndTheCurrentOneStays) {
  world.LoadScene("Boot");
  log::Capture capture;
  EXPECT_FALSE(world.LoadScene("Level_99"));
  // Two scenes are registered, so the valid indices are 0 and 1. A refusal returns false and must
  // leave the objects of Boot alone.
  EXPECT_FALSE(world.LoadScene(7));
  EXPECT_EQ(world.ActiveSceneName(), "Boot");
  EXPECT_NE(world.FindObject("BootThing"), nullptr);
}

TEST(Templates, SpawnBuildsUnderTheParentAndUnknownNamesAreReported) {
  World world;
  // The builder passes the parent on to CreateObject itself and returns the top object, which is
  // the one Spawn hands to its caller; Sparkle hangs below it.
  world.Templates().Register("Coin", [](World& w, Transform* parent) -> SceneObject& {
    SceneObject& coin = w.CreateObject("Coin", parent);
    w.CreateObject("Sparkle", &coin.GetTransform());
    return coin;
  });
  SceneObject& holder = world.CreateObject("Holder");
  SceneObject* coin = world.Spawn("Coin", &holder.GetTransform());
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(coin->GetTransform().Parent(), &holder.GetTransform());
  EXPECT_NE(coin->GetTransform().Find("Sparkle"), nullptr);

  log::Capture capture;
  EXPECT_EQ(world.Spawn("Nope"), nullptr);
  EXPECT_TRUE(capture.Contains("Nope"));
}

}  // namespace
}  // namespace rs
