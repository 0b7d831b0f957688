// A level built in code: the player rig, stages with opening moves and enemy groups, the level
// root and its container, stepped frame by frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/composition/runtime_systems.h"
#include "game/content/config/level_config.h"
#include "game/content/progress/game_data.h"
#include "game/content/signals/game_signals.h"
#include "game/flow/levels/level_manager.h"
#include "game/flow/levels/level_root.h"
#include "game/flow/stages/basic_stage_root.h"
#include "game/flow/stages/enemy_mover.h"
#include "game/upgrade/forced/level_end_force_upgrade_manager.h"
#include "game/world/currency/currency_manager.h"
#include "game/world/movement/move_to_point.h"
#include "game/world/movement/player_position_controller.h"
#include "game/world/player/player_camera_controller.h"
#include "game/world/player_health/player_health_controller.h"
#include "game/world/target/base_entity.h"
#include "platform/di/container.h"
#include "platform/files/temp_folder.h"
#include "platform/log/check.h"
#include "platform/log/log.h"
#include "platform/physics/physics_system.h"
#include "platform/prefs/preference_store.h"
#include "platform/publisher/ad_manager.h"
#include "platform/publisher/analytics.h"
#include "platform/random/random.h"
#include "support/level_container.h"

namespace game {
namespace {

// Builds small levels in memory and checks how a level runs from StartLevel to success or failure.
// Level assembles the world and container, then journals the hub's events, so a test raises a
// signal, steps frames, deals damage and compares the journal and stage flags. A stage goes
// through its moves, a starting pause, the fight, a second pause and the collection before the
// level root takes up the next one. Several waits end just short of or just past those times, so a
// changed duration breaks them. The last tests cover the advert before level success and the scene
// each button loads.
constexpr float kFrame = 1.0f / 60.0f;

// A default spec is a stage with no moves and no enemies. The list {{0, {}}, {1, {}}} is therefore
// an empty stage followed by one that waits for a single kill.
struct StageSpec {
  int enemies = 0;
  std::vector<glm::vec3> moves;
};

// Members are destroyed in reverse order, so the container goes before the game data it was given
// a pointer to, and both go before the world. The raw pointers refer to objects that live in the
// world and are not owned here.
struct Level {
  rs::World world;
  GameData gameData;
  std::unique_ptr<rs::di::Container> container;
  GameSignals* signals = nullptr;
  LevelRoot* root = nullptr;
  PlayerHealthController* health = nullptr;
  PlayerPositionController* position = nullptr;
  std::vector<BasicStageRoot*> stages;
  std::vector<std::vector<BaseEntity*>> enemies;
  std::vector<std::string> journal;

  // The batch stays open until the whole hierarchy is wired and the container built. Components
  // added here must have their fields set before EndBatch.
  explicit Level(const std::vector<StageSpec>& specs) {
    AddRuntimeSystems(world);
    world.BeginBatch();
    rs::SceneObject& player = world.CreateObject("Player");
    player.AddComponent<rs::physics::CharacterController>();
    position = &player.AddComponent<PlayerPositionController>();
    health = &player.AddComponent<PlayerHealthController>();
    // One point of health makes TakeDamage(1) fatal, which the death test relies on.
    health->maxHealth = 1;
    world.CreateObject("Camera").AddComponent<PlayerCameraController>();
    world.CreateObject("Currency").AddComponent<CurrencyManager>();
    world.CreateObject("ForceUpgrade").AddComponent<LevelEndForceUpgradeManager>();
    rs::SceneObject& spawn = world.CreateObject("Spawn");
    // The spawn point lies 5 units from the origin. At the speed of 10 set below, a single move to
    // the origin takes 0.5 s, and the waits in the first test count on that.
    spawn.GetTransform().SetPosition({0, 0, 5});

    rs::SceneObject& levelObject = world.CreateObject("LevelRoot");
    root = &levelObject.AddComponent<LevelRoot>();
    root->spawnPosition = rs::TransformRef(&spawn.GetTransform());
    for (size_t s = 0; s < specs.size(); ++s) {
      rs::SceneObject& stageObject = world.CreateObject("Stage_" + std::to_string(s), &levelObject.GetTransform());
      BasicStageRoot& stage = stageObject.AddComponent<BasicStageRoot>();
      for (size_t m = 0; m < specs[s].moves.size(); ++m) {
        rs::SceneObject& step = world.CreateObject("Move_" + std::to_string(m), &stageObject.GetTransform());
        step.GetTransform().SetPosition(specs[s].moves[m]);
        MoveToPoint& move = step.AddComponent<MoveToPoint>();
        // The step object is its own destination, so the position set above is where the player
        // walks to. Moves are appended in the order of the spec.
        move.useSelfAsDestination = true;
        move.movementArgs.speed = 10.0f;
        stage.startingMovementSequence.emplace_back(&move);
      }
      rs::SceneObject& group = world.CreateObject("Enemies", &stageObject.GetTransform());
      EnemyMover& mover = group.AddComponent<EnemyMover>();
      // An entry is added even for a stage without enemies, so enemies[s] always belongs to stage
      // s.
      enemies.emplace_back();
      for (int e = 0; e < specs[s].enemies; ++e) {
        auto& entity = world.CreateObject("Enemy", &group.GetTransform()).AddComponent<BaseEntity>();
        mover.entitiesToMove.emplace_back(&entity);
        enemies.back().push_back(&entity);
      }
      stage.enemyMover = &mover;
      // The root's list and the test's list are filled in the same order, which lets a test use
      // currentStageIndex to find the matching entry in stages.
      root->stages.emplace_back(&stage);
      stages.push_back(&stage);
    }
    container =
        game::testing::BuildLevelContainer<PlayerPositionController, PlayerCameraController, PlayerHealthController,
                                           LevelEndForceUpgradeManager, LevelRoot, CurrencyManager>(world, {},
                                                                                                    &gameData);
    world.EndBatch();
    // Listeners are attached after the batch has ended, so the journal starts with the first event
    // a test causes rather than with anything raised during setup.
    signals = container->Resolve<GameSignals>();
    Record(signals->OnLevelStarted, "level started");
    Record(signals->OnStageSucceed, "stage succeed");
    Record(signals->OnLevelSucceed, "level succeed");
    Record(signals->OnLevelFailed, "level failed");
    // A null list is written as 0, the same as an empty one, so the journal cannot tell the two
    // apart.
    signals->OnStageStarted.Subscribe(this, this, [this](const StageEntities* list) {
      journal.push_back("stage started with " + std::to_string(list ? list->size() : 0));
    });
  }

  // The listener keeps its own copy of the text because it runs long after this call has returned.
  void Record(rs::Event<>& event, std::string text) {
    event.Subscribe(this, &event, [this, text] { journal.push_back(text); });
  }
  // Rounds to the nearest whole frame, since a plain cast could drop one when the division lands
  // just under an integer. For example 1.7 s gives 102 frames and 0.1 s gives 6.
  void Run(float seconds) {
    for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i) world.Frame(kFrame);
  }
  // The tests count on one hit of 1000 being lethal, so a kill takes effect without stepping
  // frames for it.
  void Kill(BaseEntity* entity) { entity->TakeDamage(1000, 1.0f, nullptr, BodyPiece::NONE); }
};

TEST(StageFlow, AOneStageLevelSucceedsOnceAndEndsTheLevel) {
  Level level({{1, {{0, 0, 0}}}});
  level.Run(0.1f);
  EXPECT_EQ(level.position->characterRoot()->Position(), glm::vec3(0, 0, 5));  // at the spawn point
  level.signals->StartLevel.Raise();
  level.Run(1.0f);  // 5 units at 10 per second, then the half-second pause
  EXPECT_FALSE(level.position->isMoving());
  level.Kill(level.enemies[0][0]);
  // 1.7 s ends 0.1 s before the 1.8 s pause does, so success must not have been reported yet.
  // Together with the next 0.7 s that makes 2.4 s, past the 2.2925 s that pause and collection
  // need.
  level.Run(1.7f);
  EXPECT_EQ(level.journal, (std::vector<std::string>{"stage started with 1", "level started"}));
  level.Run(0.7f);  // 1.8 s pause + 0.4925 s collection
  EXPECT_EQ(level.journal,
            (std::vector<std::string>{"stage started with 1", "level started", "stage succeed", "level succeed"}));
  // With no stage after it, the last one keeps its index instead of moving one past the end.
  EXPECT_EQ(level.root->currentStageIndex, 0);
}

TEST(StageFlow, AnEmptyGroupSucceedsAfterTheMovesThePauseAndTheCollection) {
  Level level({{0, {}}, {1, {}}});
  level.signals->StartLevel.Raise();
  // No kill is needed: 0.5 + 1.8 + 0.4925 = 2.7925 s, and the extra 0.1 s leaves a few frames of
  // slack without nearing the end of the second stage.
  level.Run(0.5f + 1.8f + 0.4925f + 0.1f);
  EXPECT_EQ(level.root->currentStageIndex, 1);
  EXPECT_TRUE(level.stages[0]->hasStageSucceed);
  EXPECT_TRUE(level.stages[1]->hasStageActivated);
}

// The pauses are the stage's tuning (stages.json), not constants: shorter ones end it sooner.
TEST(StageFlow, AStagesPausesAreItsTunings) {
  Level level({{0, {}}, {1, {}}});
  // The tuning is changed before StartLevel and on the first stage alone, so the timing below
  // cannot come from the defaults.
  level.stages[0]->tuning.enemiesStartAfterSeconds = 0.1f;
  level.stages[0]->tuning.collectPauseSeconds = 0.3f;
  level.signals->StartLevel.Raise();
  // The shortened stage needs 0.8925 s. This run is 51 frames, or 0.85 s, and the 6 frames after
  // it reach 0.95 s, so the change of stage is pinned between the two checks.
  level.Run(0.1f + 0.3f + 0.4925f - 0.05f);
  EXPECT_EQ(level.root->currentStageIndex, 0);
  level.Run(0.1f);
  EXPECT_EQ(level.root->currentStageIndex, 1);
}

// Analytics name the stage from the level root's index when OnStageSucceed arrives.
TEST(StageFlow, OnStageSucceedNamesTheStageThatSucceededAlreadyDisabledThenTheNextStarts) {
  Level level({{0, {}}, {0, {}}});
  std::vector<std::string> seen;
  auto state = [&](int stage) {
    return level.stages[static_cast<size_t>(stage)]->hasStageActivated ? "active" : "off";
  };
  // The listener records the state at the moment of the signal. Checking after Run would be too
  // late, because by then the next stage has already been activated.
  level.signals->OnStageSucceed.Subscribe(&seen, &seen, [&] {
    seen.push_back("index " + std::to_string(level.root->currentStageIndex) + ", stage 0 " + state(0) + ", stage 1 " +
                   state(1));
  });
  level.signals->StartLevel.Raise();
  level.Run(2 * (0.5f + 1.8f + 0.4925f) + 0.2f);
  // Both stages read off at each signal: the one that succeeded is disabled before the signal goes
  // out, and its successor is activated after it. The index still names the stage that succeeded.
  EXPECT_EQ(seen, (std::vector<std::string>{"index 0, stage 0 off, stage 1 off", "index 1, stage 0 off, stage 1 off"}));
  EXPECT_EQ(level.root->currentStageIndex, 1);  // the last stage keeps the index
  EXPECT_EQ(level.journal, (std::vector<std::string>{"stage started with 0", "level started", "stage succeed",
                                                     "stage started with 0", "stage succeed", "level succeed"}));
}

TEST(StageFlow, EnemiesOfALaterStageKilledEarlyCountForTheirStage) {
  Level level({{1, {}}, {2, {}}});
  level.signals->StartLevel.Raise();
  // 0.6 s is past the half-second starting pause, so the first stage is already fighting, and its
  // own enemy is still alive.
  level.Run(0.6f);
  for (BaseEntity* e : level.enemies[1]) level.Kill(e);  // shot before their stage starts
  level.Run(3.0f);
  EXPECT_EQ(level.root->currentStageIndex, 0);  // the early success reached nobody
  level.Kill(level.enemies[0][0]);
  level.Run(2.4f);
  EXPECT_EQ(level.root->currentStageIndex, 1);
  // The second stage goes through its full 2.7925 s although its enemies died long before, and 3.0
  // s covers that.
  level.Run(0.6f + 2.4f);  // the second stage: pause, all dead already, collection
  EXPECT_EQ(level.journal.back(), "level succeed");
}

TEST(StageFlow, ThePlayersDeathFailsEveryStageButOnlyTheCurrentOneEndsTheLevel) {
  Level level({{2, {}}, {2, {}}});
  level.signals->StartLevel.Raise();
  level.Run(1.0f);
  // No frame is stepped between the damage and the checks, so the failure has to reach the stages
  // within this call.
  level.health->TakeDamage(1);
  EXPECT_TRUE(level.stages[0]->hasStageFailed);
  EXPECT_TRUE(level.stages[1]->hasStageFailed);  // every stage hears it
  EXPECT_FALSE(level.stages[0]->hasStageActivated);
  // Only the current stage is heard by the level root: one failed level, and the failed later
  // stage is not started.
  EXPECT_EQ(level.journal, (std::vector<std::string>{"stage started with 2", "level started", "level failed"}));
  EXPECT_EQ(level.root->currentStageIndex, 0);
  EXPECT_FALSE(level.stages[1]->hasStageActivated);
}

TEST(StageFlow, AStageReportingWhileNotActivatedIsLoggedAndStillHandled) {
  rs::log::ExpectFaults expected;
  Level level({{1, {}}, {1, {}}});
  level.signals->StartLevel.Raise();
  // Disabling the stage by hand leaves it as the root's current stage but no longer activated,
  // which is the state the log message is about.
  level.stages[0]->StageDisabled();
  // Capturing starts after StageDisabled, so the message has to come from the success call itself.
  rs::log::Capture capture;
  level.stages[0]->InvokeStageSuccess();
  EXPECT_TRUE(capture.Contains("Somethings wrong here"));
  EXPECT_EQ(level.root->currentStageIndex, 1);
}

// The interstitial between the last stage and the forced upgrade.
struct Interstitial : ::testing::Test, Corvale::IInterstitialView {
  rs::testing::TempFolder folder;
  rs::Random random{1};
  // Declared after the folder, so the store is destroyed while its folder still exists.
  std::unique_ptr<rs::PreferenceStore> prefs = std::make_unique<rs::PreferenceStore>(folder / "prefs.json");
  std::function<void()> close;
  std::string source;
  // Holds on to the callback instead of calling it, which keeps the advert open until the test
  // closes it. A non-empty close therefore also shows that an advert was requested.
  void Show(std::string_view s, std::function<void()> c) override {
    source = s;
    close = std::move(c);
  }
  void SetUp() override {
    Corvale::Analytics::Initialize(*prefs, folder / "analytics.jsonl", random);
    Corvale::AdManager::Instance().SetInterstitialView(this);
    Corvale::AdManager::Instance().SetTestAdsEnabled(true);
  }
  // The ad manager and analytics are shared beyond this fixture, so the view is taken back before
  // the fixture goes, and analytics shuts down before the preferences it was given are destroyed.
  void TearDown() override {
    if (close) close();
    Corvale::AdManager::Instance().SetInterstitialView(nullptr);
    Corvale::AdManager::Instance().SetTestAdsEnabled(false);
    Corvale::Analytics::Shutdown();
  }
};

TEST_F(Interstitial, IsShownOnlyInGroupOneFromTheThirdLevelWithTheLastStagesLevelId) {
  struct Case {
    int group;
    int currentLevel;
    bool shown;
  };
  // Each refused case differs from the accepted one in a single value: either the group is 0 or
  // the level is below 2. currentLevel counts from zero, so 2 is the third level.
  for (const Case& c : {Case{1, 2, true}, Case{0, 2, false}, Case{1, 1, false}, Case{1, 0, false}}) {
    Corvale::Analytics::SetGroupForABTest("interstitial", c.group);
    Level level({{0, {}}, {0, {}}, {0, {}}, {0, {}}});
    level.gameData.currentLevel = c.currentLevel;
    level.signals->StartLevel.Raise();
    // Four empty stages of 2.7925 s take about 11.2 s, and this runs 11.6 s, so the last one has
    // finished.
    level.Run(4 * 2.9f);
    ASSERT_EQ(level.root->currentStageIndex, 3);
    if (!c.shown) {
      EXPECT_EQ(level.journal.back(), "level succeed") << c.group << " " << c.currentLevel;
      EXPECT_FALSE(close);
      continue;
    }
    EXPECT_EQ(source, "3004");
    EXPECT_EQ(level.journal.back(), "stage succeed");  // waiting for the advert to close
    // The exchange empties close before the callback runs. The next case then starts with no
    // advert pending, and TearDown does not call the same callback a second time.
    std::exchange(close, nullptr)();
    EXPECT_EQ(level.journal.back(), "level succeed");
  }
}

TEST(LevelManager, AWinAdvancesAndSavesAndBothButtonsLoadTheCurrentLevel) {
  struct Case {
    const char* button;
    bool won;
    const char* loads;
  };
  // The outcome decides the scene, not the button: a win moves currentLevel from 0 to 1 and so
  // loads the second level, while a failure leaves it at 0.
  const Case cases[] = {{"next", true, "Level_02"},
                        {"try again", true, "Level_02"},
                        {"try again", false, "Level_01"},
                        {"next", false, "Level_01"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + (c.won ? " after a win" : " after a failure"));
    rs::testing::TempFolder folder;
    // Each case gets a folder of its own. Otherwise the save written by a win would still be there
    // when a failure is checked for having written none.
    rs::DataFolder::Set(folder.Path());
    rs::World world;
    GameData data;
    LevelConfig config;
    // Registers an empty scene under every configured name, so a load can be checked by the active
    // scene's name without building a level.
    for (const std::string& name : config.levelList) world.Scenes().Add(name, [](rs::World&) {});
    world.BeginBatch();
    world.CreateObject("LevelManager").AddComponent<LevelManager>();
    rs::di::ContainerBuilder builder(world, world.ActiveSceneId());
    builder.RegisterScoped<GameSignals>();
    builder.RegisterInstance(&data);
    builder.RegisterInstance(&config);
    auto container = builder.Build();
    container->InjectScene();
    world.EndBatch();
    GameSignals* signals = container->Resolve<GameSignals>();

    if (c.won)
      signals->OnLevelSucceed.Raise();
    else
      signals->OnLevelFailed.Raise();
    EXPECT_EQ(data.currentLevel, c.won ? 1 : 0);
    EXPECT_EQ(std::filesystem::exists(data.fullSavePath()), c.won);  // a failure saves nothing
    (std::string(c.button) == "next" ? signals->OnNextLevelClick : signals->OnTryAgainClick).Raise();
    EXPECT_EQ(world.ActiveSceneName(), c.loads);
  }
}

}  // namespace
}  // namespace game
