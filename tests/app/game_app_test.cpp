#include "app/game_app.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/audio/sound_names.h"
#include "game/audio/sound_preference.h"
#include "game/scope/runtime_systems.h"
#include "platform/audio/audio_system.h"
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

// A headless bot run makes no sound but counts every effect that would have played; with the
// player's sound switch off nothing is counted.
TEST(GameApp, AHeadlessRunCountsTheEffectsItWouldHavePlayed) {
  for (bool soundOn : {true, false}) {
    rs::testing::TempFolder folder;
    rs::DataFolder::Set(folder.Path());
    rs::PreferenceStore::UseSharedFile(folder / "preferences.json");
    rs::PreferenceStore::Shared().SetInt(game::kSoundKey, soundOn ? 1 : 0);
    Options options;
    options.headless = true;
    options.autoplay = true;
    options.seconds = 25.0;
    GameApp game(options);
    rs::World world;
    game::AddRuntimeSystems(world);
    game.Compose(world);
    RunHeadless(world, options);
    const auto& audio = *world.GetSystem<rs::audio::AudioSystem>();
    EXPECT_FALSE(audio.HasOutput());
    if (!soundOn) {
      EXPECT_EQ(audio.TotalPlays(), 0u);
      continue;
    }
    for (std::string_view name : {game::sound::kShotPistol, game::sound::kEnemyDeath, game::sound::kCoinThrow,
                                  game::sound::kCoinCollect})
      EXPECT_GT(audio.PlayCount(name), 0u) << name;
    EXPECT_GT(audio.PlayCount(game::sound::kHitBody) + audio.PlayCount(game::sound::kHitHead), 0u);
  }
}

}  // namespace
}  // namespace app
