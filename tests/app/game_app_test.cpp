#include "app/game_app.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <utility>

#include "game/composition/level_scene.h"
#include "game/composition/runtime_systems.h"
#include "game/content/preferences/sound_preference.h"
#include "game/content/progress/game_documents.h"
#include "game/content/sound/sound_names.h"
#include "platform/audio/audio_system.h"
#include "platform/files/data_folder.h"
#include "platform/files/temp_folder.h"
#include "platform/prefs/preference_store.h"

namespace app {
namespace {

// A headless run of the whole game, with its progress in a folder of its own.
struct HeadlessApp {
  explicit HeadlessApp(Options run, bool soundOn = true)
      : options(Prepare(folder, std::move(run), soundOn)), game(options) {
    game::AddRuntimeSystems(world);
    game.Compose(world);
  }
  RunSummary Run() {
    return RunHeadless(world, options, [this] { return game.Done(); });
  }
  // The folders first: the game reads its save when it is made.
  static Options Prepare(const rs::testing::TempFolder& folder, Options options, bool soundOn) {
    rs::DataFolder::Set(folder.Path());
    rs::PreferenceStore::UseSharedFile(folder / "preferences.json");
    rs::PreferenceStore::Shared().SetInt(game::kSoundKey, soundOn ? 1 : 0);
    options.headless = true;
    return options;
  }

  // The order of these members matters, as they are initialised from top to bottom: Prepare needs
  // the folder, and the game needs the prepared options. Destruction runs the other way, so the
  // world goes before the game that composed it.
  rs::testing::TempFolder folder;
  Options options;
  GameApp game;
  rs::World world;
};

TEST(GameApp, ComposesTheBootSceneAndReportsTheRun) {
  Options wanted;
  wanted.frames = 30;
  HeadlessApp app(wanted);
  EXPECT_EQ(app.world.ActiveSceneIndex(), 0);
  const RunSummary run = app.Run();
  EXPECT_NE(app.world.ActiveSceneIndex(), 0);  // the boot scene has loaded the saved level

  const nlohmann::json report = nlohmann::json::parse(app.game.Report(run));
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
    Options wanted;
    wanted.autoplay = true;
    wanted.seconds = 25.0;
    HeadlessApp app(wanted, soundOn);
    app.Run();
    const auto& audio = *app.world.FindSystem<rs::audio::AudioSystem>();
    EXPECT_FALSE(audio.HasOutput());
    if (!soundOn) {
      EXPECT_EQ(audio.TotalPlays(), 0u);
      continue;
    }
    for (std::string_view name :
         {game::sound::kShotPistol, game::sound::kEnemyDeath, game::sound::kCoinThrow, game::sound::kCoinCollect})
      EXPECT_GT(audio.PlayCount(name), 0u) << name;
    EXPECT_GT(audio.PlayCount(game::sound::kHitBody) + audio.PlayCount(game::sound::kHitHead), 0u);
  }
}

// Headless, nobody can skip a level that cannot load: the run stops there with the problems.
TEST(GameApp, AHeadlessRunStopsOnALevelThatCannotLoadAndReportsIt) {
  Options wanted;
  wanted.frames = 600;
  HeadlessApp app(wanted);
  game::GameDocuments assets;
  app.world.Scenes().Add("Level_Broken", [&assets](rs::World& w) { game::BuildLevelScene(w, "Level_Broken", assets); });
  app.world.Frame(1.0f / 60);
  app.world.LoadScene("Level_Broken");
  const RunSummary run = app.Run();
  EXPECT_LT(run.frames, 5);
  ASSERT_EQ(app.game.UnloadableLevels().size(), 1u);
  EXPECT_EQ(app.game.UnloadableLevels()[0].scene, "Level_Broken");

  const nlohmann::json report = nlohmann::json::parse(app.game.Report(run));
  ASSERT_EQ(report["unloadableLevels"].size(), 1u);
  EXPECT_EQ(report["unloadableLevels"][0]["scene"], "Level_Broken");
  EXPECT_EQ(report["unloadableLevels"][0]["problems"][0], "levels/Level_Broken.json: file not found");
}

// Eight seconds of the bot's play (seed 1), headless, and the run's report.
struct BotRun {
  static Options EightSeconds() {
    Options options;
    options.autoplay = true;
    options.seconds = 8.0;
    options.seed = 1;
    return options;
  }
  HeadlessApp app{EightSeconds()};
  nlohmann::json report = nlohmann::json::parse(app.game.Report(app.Run()));
};

TEST(GameApp, TheReportCountsThePlayersShots) {
  BotRun bot;
  EXPECT_GT(bot.report["shotsFired"].get<int64_t>(), 0) << "the bot fights the first stage within 8 s";
  EXPECT_EQ(bot.report["shotsFired"], bot.app.game.ShotsFired());
}

TEST(GameApp, TheReportCountsWhatAnsweredThePlayer) {
  BotRun bot;
  const nlohmann::json feedback = bot.report["feedback"];
  for (const char* key : {"hitMarkers", "damageNumbers", "headShotCallouts", "impactBursts", "killShakes", "coinTicks",
                          "winCelebrations"})
    EXPECT_TRUE(feedback.contains(key)) << key;
  EXPECT_GT(feedback["hitMarkers"].get<int64_t>(), 0) << "the bot hits enemies within 8 s";
  EXPECT_EQ(feedback["damageNumbers"], feedback["hitMarkers"]) << "every hit shows its number";
  EXPECT_GT(feedback["killShakes"].get<int64_t>(), 0);
}

}  // namespace
}  // namespace app
