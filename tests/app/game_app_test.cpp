#include "app/game_app.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/scope/runtime_systems.h"
#include "platform/files/data_folder.h"
#include "platform/files/temp_folder.h"
#include "platform/prefs/preference_store.h"

namespace app {
namespace {

TEST(GameApp, ComposesTheBootSceneAndReportsTheRun) {
  rs::testing::TempFolder folder;
  rs::DataFolder::Set(folder.Path());
  rs::PreferenceStore::UseSharedFile(folder / "preferences.json");
  Options options;
  options.headless = true;
  options.frames = 30;
  GameApp game(options);
  rs::World world;
  game::AddRuntimeSystems(world);
  game.Compose(world);
  EXPECT_EQ(world.ActiveSceneIndex(), 0);
  const RunSummary run = RunHeadless(world, options, [&game] { return game.Done(); });
  EXPECT_NE(world.ActiveSceneIndex(), 0);  // the boot scene has loaded the saved level

  const nlohmann::json report = nlohmann::json::parse(game.Report(run));
  EXPECT_EQ(report["frames"], 30);
  EXPECT_EQ(report["gameData"]["currentLevel"], 0);
  EXPECT_EQ(report["gameData"].size(), 7u);
  EXPECT_TRUE(report["levels"].is_array());
  EXPECT_TRUE(report["errors"].is_array());
}

TEST(GameApp, TheReportCountsThePlayersShots) {
  rs::testing::TempFolder folder;
  rs::DataFolder::Set(folder.Path());
  rs::PreferenceStore::UseSharedFile(folder / "preferences.json");
  Options options;
  options.headless = true;
  options.autoplay = true;
  options.seconds = 8.0;
  options.seed = 1;
  GameApp game(options);
  rs::World world;
  game::AddRuntimeSystems(world);
  game.Compose(world);
  const RunSummary run = RunHeadless(world, options, [&game] { return game.Done(); });

  const nlohmann::json report = nlohmann::json::parse(game.Report(run));
  EXPECT_GT(report["shotsFired"].get<int64_t>(), 0) << "the bot fights the first stage within 8 s";
  EXPECT_EQ(report["shotsFired"], game.ShotsFired());
}

}  // namespace
}  // namespace app
