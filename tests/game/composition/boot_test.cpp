// The boot scene's loader, the keep-alive component and the container's entry point.
#include <gtest/gtest.h>

#include "game/composition/dont_destroy_pls.h"
#include "game/composition/game_entry.h"
#include "game/composition/game_loader.h"
#include "game/content/config/level_config.h"
#include "game/content/progress/game_data.h"
#include "game/content/signals/game_signals.h"
#include "platform/core/world.h"
#include "platform/log/log.h"

namespace game {
namespace {

// Each test builds its own world and drives it by hand. The loader tests register a Boot scene
// that holds a GameLoader, load it, step one frame and look at which scene is active. The
// keep-alive test loads two scenes in turn and checks whose object remains, while the entry point
// test needs neither scene nor frame, only a container started by an explicit call.
constexpr float kFrame = 1.0f / 60.0f;

TEST(GameLoader, LoadsTheLevelSceneOfTheSavedLevelClamped) {
  struct Case {
    int currentLevel;
    const char* scene;
  };
  // The saved level is an index from 0, so 3 means Level_04. -2 is raised to the first entry and
  // 20 lowered to the last, so Level_16 must change if the default level list changes length.
  for (const Case& c : {Case{0, "Level_01"}, Case{3, "Level_04"}, Case{-2, "Level_01"}, Case{20, "Level_16"}}) {
    rs::World world;
    GameData data;
    LevelConfig config;
    data.currentLevel = c.currentLevel;
    // Boot is added before the level scenes because LoadScene(0) below picks it by index.
    world.Scenes().Add("Boot", [&](rs::World& w) {
      auto& loader = w.CreateObject("GameLoader").AddComponent<GameLoader>();
      loader.gameData = &data;
      loader.levelConfig = &config;
    });
    for (const std::string& name : config.levelList) world.Scenes().Add(name, [](rs::World&) {});
    world.LoadScene(0);
    world.Frame(kFrame);
    EXPECT_EQ(world.ActiveSceneName(), c.scene) << c.currentLevel;
  }
}

TEST(GameLoader, AMissingLevelSceneIsReportedAndTheBootSceneStays) {
  rs::World world;
  GameData data;
  LevelConfig config;
  world.Scenes().Add("Boot", [&](rs::World& w) {
    auto& loader = w.CreateObject("GameLoader").AddComponent<GameLoader>();
    loader.gameData = &data;
    loader.levelConfig = &config;
  });
  // Set up before the load so that the loader's report falls within it. The config still names
  // Level_01, but only Boot was added to this world.
  rs::log::Capture capture;
  world.LoadScene(0);
  world.Frame(kFrame);
  EXPECT_EQ(world.ActiveSceneName(), "Boot");
  EXPECT_TRUE(capture.Contains("level scene \"Level_01\" is not in the build"));
}

TEST(DontDestroyPls, TheFirstOneIsKeptAndALaterOneRemovesItself) {
  rs::World world;
  world.Scenes().Add("A", [](rs::World& w) { w.CreateObject("Keeper").AddComponent<DontDestroyPls>(); });
  world.Scenes().Add("B", [](rs::World& w) { w.CreateObject("Keeper2").AddComponent<DontDestroyPls>(); });
  world.LoadScene("A");
  rs::SceneObject* first = DontDestroyPls::instance();
  ASSERT_NE(first, nullptr);
  world.LoadScene("B");
  // The later keeper is looked for only after a frame, by which time it must have removed itself.
  world.Frame(kFrame);
  EXPECT_EQ(DontDestroyPls::instance(), first);
  EXPECT_NE(world.FindObject("Keeper"), nullptr);
  EXPECT_EQ(world.FindObject("Keeper2"), nullptr);
}

TEST(GameEntry, RaisesStartGameWhenTheContainerStartsItsEntryPoints) {
  rs::World world;
  rs::di::ContainerBuilder builder(world, world.ActiveSceneId());
  builder.RegisterScoped<GameSignals>();
  builder.RegisterEntryPoint<GameEntry>();
  auto container = builder.Build();
  int started = 0;
  GameSignals* signals = container->Resolve<GameSignals>();
  // Subscribed before the entry points start, or the one raise would be missed.
  signals->StartGame.Subscribe(signals, &started, [&] { ++started; });
  container->StartEntryPoints();
  EXPECT_EQ(started, 1);
}

}  // namespace
}  // namespace game
