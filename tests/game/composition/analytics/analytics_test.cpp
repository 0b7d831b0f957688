// The game's analytics events and the debug options.
#include <gtest/gtest.h>

#include "game/composition/analytics/analytic_logger.h"
#include "game/composition/analytics/sr_options_container.h"
#include "game/composition/analytics/tweakpanel_options.h"
#include "game/content/progress/game_data.h"
#include "game/content/signals/game_signals.h"
#include "game/flow/levels/level_root.h"
#include "platform/debug/debug_panel.h"
#include "platform/di/container.h"
#include "platform/files/temp_folder.h"
#include "platform/prefs/preference_store.h"
#include "platform/publisher/analytics.h"
#include "platform/publisher/debug_pages.h"
#include "platform/random/random.h"

namespace game {
namespace {

// The fixture puts a level root, the analytics logger and the debug options into one world,
// injects them from a container, and hands the tests the GameSignals they share. A test sets
// gameData and root first, then raises a signal, and compares the sent events as whole JSON lines
// in order. The debug options are reached by name through the world's DebugPanel. Analytics must
// be initialized before any signal is raised, and the first frame must have run, or no one is
// listening.
struct Logged : ::testing::Test {
  rs::testing::TempFolder folder;
  rs::Random random{3};
  rs::PreferenceStore prefs{folder / "prefs.json"};
  rs::World world;
  GameData gameData;
  // Declared after world and gameData, so it is destroyed before them, while the things it was
  // built over still exist.
  std::unique_ptr<rs::di::Container> container;
  GameSignals* signals = nullptr;
  LevelRoot* root = nullptr;

  void SetUp() override {
    rs::DataFolder::Set(folder.Path());
    Corvale::Analytics::Initialize(prefs, folder / "analytics.jsonl", random);
    world.AddSystem<rs::debug::DebugPanel>();
    // The batch spans both creation and injection, so the components have their dependencies
    // before the frame below starts them.
    world.BeginBatch();
    root = &world.CreateObject("LevelRoot").AddComponent<LevelRoot>();
    world.CreateObject("Analytics").AddComponent<AnalyticLogger>();
    world.CreateObject("Tweakpanel").AddComponent<TweakpanelOptions>();
    rs::di::ContainerBuilder builder(world, world.ActiveSceneId());
    builder.RegisterScoped<GameSignals>();
    builder.RegisterScoped<SrOptionsContainer>();
    builder.RegisterComponentInHierarchy<LevelRoot>();
    builder.RegisterInstance(&gameData);
    container = builder.Build();
    container->InjectScene();
    world.EndBatch();
    world.Frame(1.0f / 60.0f);  // the logger subscribes at start
    signals = container->Resolve<GameSignals>();
  }
  // Runs before the fixture's members are destroyed, so prefs and random, which were given to
  // Initialize, still exist at shutdown.
  void TearDown() override { Corvale::Analytics::Shutdown(); }
};

TEST_F(Logged, StagesAreReportedUnderTheLevelIdOfTheStageConcerned) {
  gameData.currentLevel = 1;
  root->currentStageIndex = 2;
  signals->OnStageStarted.Raise(nullptr);
  signals->OnStageSucceed.Raise();
  root->currentStageIndex = 0;
  signals->OnLevelFailed.Raise();
  // Both indices count from 0 and the id from 1: level 1 and stage 2 give 2003, and stage 0 gives
  // 2001. No frame passes between the signals, hence 0 seconds.
  EXPECT_EQ(Corvale::Analytics::SentEvents(),
            (std::vector<std::string>{R"({"event":"level_started","levelID":2003})",
                                      R"({"event":"level_succeeded","levelID":2003,"seconds":0})",
                                      R"({"event":"level_failed","levelID":2001,"seconds":0})"}));
}

TEST_F(Logged, UpgradesAndUnlocksNameTheWeaponThePartAndItsNewLevel) {
  gameData.currentWeapon = 1;
  // The upgrade signal carries no level, so the new one must be in gameData before the raise; it
  // becomes the 2 at the end of SHOTGUN_MAGAZINE_2.
  gameData.SetCurrentWeaponLevel(WeaponPartType::MAGAZINE, 2);
  signals->OnPlayerWeaponDataUpgraded.Raise(WeaponKey::SHOTGUN, WeaponPartType::MAGAZINE);
  signals->OnPlayerWeaponEvolved.Raise(WeaponKey::SHOTGUN);
  EXPECT_EQ(Corvale::Analytics::SentEvents(),
            (std::vector<std::string>{R"({"event":"progress","type":"upgrade","unit":"SHOTGUN_MAGAZINE_2"})",
                                      R"({"event":"progress","type":"unlock","unit":"SHOTGUN"})"}));
}

TEST_F(Logged, TheDebugOptionsChangeTheLevelInMemoryAndTheSwitchSavesIt) {
  auto* panel = world.FindSystem<rs::debug::DebugPanel>();
  ASSERT_TRUE(panel->HasOption("currentLevel"));
  EXPECT_TRUE(panel->SetProperty("currentLevel", 4));
  EXPECT_EQ(gameData.currentLevel, 4);
  EXPECT_FALSE(std::filesystem::exists(gameData.fullSavePath()));  // nothing on disk yet

  world.Scenes().Add("Boot", [](rs::World&) {});
  EXPECT_TRUE(panel->InvokeAction("SwitchLevel"));
  EXPECT_TRUE(std::filesystem::exists(gameData.fullSavePath()));

  Corvale::DebugPages pages(*panel);
  EXPECT_TRUE(panel->InvokeAction("AbPanel"));
  EXPECT_TRUE(panel->InvokeAction("MediationDebugger"));
}

TEST_F(Logged, TheOptionsLeaveWithTheirContainer) {
  auto* panel = world.FindSystem<rs::debug::DebugPanel>();
  // The panel belongs to the world and outlives the container, so options left behind would still
  // be found on it.
  container.reset();
  EXPECT_FALSE(panel->HasOption("currentLevel"));
  EXPECT_FALSE(panel->HasOption("SwitchLevel"));
}

}  // namespace
}  // namespace game
