#include "game/composition/level_scene.h"

#include <gtest/gtest.h>

#include <functional>

#include "game/composition/level_lifetime_scope.h"
#include "game/composition/shipped_game.h"
#include "game/content/signals/game_signals.h"
#include "game/flow/levels/level_root.h"
#include "game/flow/stages/basic_stage_root.h"
#include "game/flow/stages/enemy_mover.h"
#include "game/hud/panels/error_screen.h"
#include "game/tutorial/show_upgrade_tutorial.h"
#include "game/upgrade/screen/mode_switch_button.h"
#include "game/world/target/base_entity.h"
#include "game/world/target/chest_box.h"
#include "platform/debug/debug_panel.h"
#include "platform/files/files.h"
#include "platform/input/input_system.h"
#include "platform/input/scripted_input_source.h"
#include "platform/log/log.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace game {
namespace {

constexpr const char* kLevel = R"({
  "environment": {"floor": {"center": [0, 0, -20], "size": [20, 60], "color": "#808080"}},
  "spawn": {"position": [0, 0, 0], "yaw": 0},
  "stages": [
    {"kind": "fight", "moves": [{"type": "MoveToPoint", "point": [0, 0, -4], "yaw": 0, "speed": 8}],
     "enemies": [{"template": "Dummy", "position": [0, 0, -20], "yaw": 180},
                 {"template": "Dummy", "position": [2, 0, -21], "yaw": 180}],
     "moneyBoxes": [{"template": "Chest", "position": [-2, 0, -18], "yaw": 180, "maxHealth": 2}]},
    {"kind": "evolve"}
  ]
})";

// Clicks a button from inside a frame, where the game's own clicks happen.
class Clicker : public rs::Component {
 public:
  rs::Ref<rs::ui::Button> button;

 protected:
  void Update() override {
    if (rs::ui::Button* b = button.Get()) b->onClick.Raise();
  }
};

struct Scene : ::testing::Test, test::ShippedGame {
  void SetUp() override {
    world.Templates().Register("Dummy", [](rs::World& w, rs::Transform* parent) -> rs::SceneObject& {
      rs::SceneObject& o = w.CreateObject("Dummy", parent);
      o.AddComponent<BaseEntity>().maxHealth = 10;
      return o;
    });
  }
};

TEST_F(Scene, BuildsTheStagesTheirMovesAndGroupsAndPlaysThem) {
  rs::log::Capture capture;
  Load(kLevel);
  world.Frame(1.0f / 60);
  EXPECT_TRUE(capture.Errors().empty()) << capture.Errors().front();
  LevelRoot* root = world.FindComponent<LevelRoot>();
  ASSERT_NE(root, nullptr);
  ASSERT_EQ(root->stageCount(), 2);
  auto* first = dynamic_cast<BasicStageRoot*>(root->GetStage(0));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->startingMovementSequence.size(), 1u);
  EXPECT_EQ(first->enemyMover->entities().size(), 2u);
  EXPECT_TRUE(std::filesystem::exists(assets.gameData.fullSavePath()));
  // The money box stands with its stage, outside the group, with its placement values.
  auto* chest = world.FindComponent<ChestBox>();
  ASSERT_NE(chest, nullptr);
  EXPECT_TRUE(chest->GetTransform().IsChildOf(first->GetTransform()));
  EXPECT_FALSE(chest->GetTransform().IsChildOf(first->enemyMover->GetTransform()));
  EXPECT_EQ(chest->maxHealth, 2);

  std::vector<BaseEntity*> enemies = first->enemyMover->entities();
  auto* signals = world.FindComponent<LevelLifetimeScope>()->container()->Resolve<GameSignals>();
  signals->StartLevel.Raise();
  for (int i = 0; i < 90; ++i) world.Frame(1.0f / 60);  // past the move and the pause: the view aims
  const rs::Transform& player = world.FindObject("Player")->GetTransform();
  for (BaseEntity* e : enemies) e->TakeDamage(100, 1.0f, nullptr, BodyPiece::NONE);
  for (int i = 0; i < 60 * 8; ++i) world.Frame(1.0f / 60);
  // The evolve stage, with nothing to fight, is next: the stage did not wait for the chest,
  // but the view turned to it once the group was dead.
  EXPECT_EQ(root->currentStageIndex, 1);
  EXPECT_FALSE(chest->isDead());
  EXPECT_LT(player.Forward().x, -0.08f);
}

// The player is never stuck on a level that cannot load: the button moves on past it, for good.
TEST_F(Scene, ALevelThatCannotBeBuiltShowsTheErrorScreenWithItsProblemsAndItsButtonSkipsIt) {
  struct Case {
    const char* name;
    std::function<void(std::string&)> damage;
    std::string problem;
  };
  const Case cases[] = {
      {"an unknown enemy", [](std::string& t) { t.replace(t.find("\"Dummy\""), 7, "\"Dragon\""); },
       "unknown template \"Dragon\""},
      {"an unknown prop",
       [](std::string& t) {
         t.insert(t.rfind('}'), R"(, "props": [{"template": "Gargoyle", "position": [1, 0, -10]}])");
       },
       "unknown template \"Gargoyle\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = kLevel;
    c.damage(text);
    rs::log::Capture capture;
    assets.gameData.currentLevel = 4;
    const std::string scene = std::string("Test ") + c.name;
    ASSERT_TRUE(test::AddLevelScene(world, assets, text, scene));
    world.LoadScene(scene);
    world.Frame(1.0f / 60);
    EXPECT_TRUE(capture.Contains(c.problem));
    EXPECT_EQ(world.FindComponent<LevelRoot>(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(assets.gameData.fullSavePath()));
    rs::SceneObject* message = world.FindObject("Message");
    ASSERT_NE(message, nullptr);
    const std::string& shown = message->GetComponent<rs::ui::Text>()->text;
    EXPECT_TRUE(shown.starts_with("Test\n")) << shown;  // the level's name, then its problems
    EXPECT_NE(shown.find(c.problem), std::string::npos) << shown;
    const LevelErrorScreen* screen = world.FindComponent<LevelErrorScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->levelName, "Test");
    EXPECT_EQ(screen->problems, std::vector<std::string>{c.problem});

    auto* skip = world.FindObject("SkipButton");
    ASSERT_NE(skip, nullptr);
    world.CreateObject("Clicker").AddComponent<Clicker>().button = skip->GetComponent<rs::ui::Button>();
    world.Frame(1.0f / 60);
    EXPECT_EQ(world.ActiveSceneName(), "Boot");
    EXPECT_EQ(assets.gameData.currentLevel, 5);
    GameData saved;
    saved.Load();
    EXPECT_EQ(saved.currentLevel, 5);
    std::filesystem::remove(assets.gameData.fullSavePath());
  }
}

TEST_F(Scene, ASaveThatFailsIsShownOnceWithItsCauseAndTheLevelPlaysOn) {
  std::filesystem::create_directory(rs::files::TemporaryFor(assets.gameData.fullSavePath()));  // no save can be written
  rs::log::Capture capture;
  Load(kLevel);
  world.Frame(1.0f / 60);
  rs::SceneObject* notice = world.FindObject("SaveProblemNotice");
  ASSERT_NE(notice, nullptr);
  rs::SceneObject* banner = &notice->GetTransform().Find("Banner")->Object();
  EXPECT_TRUE(banner->ActiveSelf());
  const rs::ui::Text* message = notice->GetComponentInChildren<rs::ui::Text>(true);
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->text,
            "PROGRESS CANNOT BE SAVED\nFile exists\nPlay on: your progress is kept until the game is closed.");
  EXPECT_NE(world.FindComponent<LevelRoot>(), nullptr);

  for (int i = 0; i < 60 * 7; ++i) world.Frame(1.0f / 60);
  EXPECT_FALSE(banner->ActiveSelf());
  // The reload of the level saves again and fails again: the player has been told already.
  world.LoadScene("Test");
  world.Frame(1.0f / 60);
  notice = world.FindObject("SaveProblemNotice");
  ASSERT_NE(notice, nullptr);
  EXPECT_FALSE(notice->GetTransform().Find("Banner")->Object().ActiveSelf());
}

// Each scene saves as it loads: a save that works again between two that fail means the next
// failure is news, and the player is told again.
TEST_F(Scene, ASaveThatFailsAgainAfterOneThatWorkedIsShownAgain) {
  const std::filesystem::path blocker = rs::files::TemporaryFor(assets.gameData.fullSavePath());
  auto loadAndSeeBanner = [this](bool failing, const char* what) {
    SCOPED_TRACE(what);
    world.LoadScene("Test");
    world.Frame(1.0f / 60);
    rs::SceneObject* notice = world.FindObject("SaveProblemNotice");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->GetTransform().Find("Banner")->Object().ActiveSelf(), failing);
  };
  ASSERT_TRUE(test::AddLevelScene(world, assets, kLevel));
  rs::log::Capture capture;
  std::filesystem::create_directory(blocker);
  loadAndSeeBanner(true, "the first failed save");
  std::filesystem::remove(blocker);
  loadAndSeeBanner(false, "a save that works");
  std::filesystem::create_directory(blocker);
  loadAndSeeBanner(true, "failing again");
}

// The space key's weapon switch wipes every bought part: only a build with the debug tools on
// may have it.
TEST_F(Scene, TheSpaceKeySwitchesTheWeaponOnlyWhereTheDebugPanelIsEnabled) {
  for (bool enabled : {false, true}) {
    SCOPED_TRACE(enabled);
    world.FindSystem<rs::debug::DebugPanel>()->SetEnabled(enabled);
    assets.gameData.currentWeapon = 0;
    assets.gameData.activatedWeaponParts = {-1, 2, 1, 0, 0};
    ASSERT_TRUE(assets.gameData.Save());
    Load(kLevel);
    world.Frame(1.0f / 60);
    auto script = std::make_shared<rs::input::ScriptedInputSource>();
    script->KeyPress(world.GetClock().RealTime(), rs::input::Key::Space);
    world.FindSystem<rs::input::InputSystem>()->SetSource(script);
    world.Frame(1.0f / 60);
    world.Frame(1.0f / 60);
    EXPECT_EQ(assets.gameData.currentWeapon, enabled ? 1 : 0);
    const std::vector<int32_t> parts =
        enabled ? std::vector<int32_t>{-1, 0, 0, 0, 0} : std::vector<int32_t>{-1, 2, 1, 0, 0};
    EXPECT_EQ(assets.gameData.activatedWeaponParts, parts);
    world.FindSystem<rs::input::InputSystem>()->SetSource(nullptr);
  }
}

TEST_F(Scene, AMissingLevelFileShowsTheErrorScreen) {
  world.Scenes().Add("Level_99", [this](rs::World& w) { BuildLevelScene(w, "Level_99", assets); });
  rs::log::Capture capture;
  world.LoadScene("Level_99");
  EXPECT_NE(world.FindObject("ErrorPanel"), nullptr);
  ASSERT_FALSE(capture.Errors().empty());
  rs::SceneObject* message = world.FindObject("Message");
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->GetComponent<rs::ui::Text>()->text, "Level_99\n" + capture.Errors().front());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// A lesson that cannot be taught costs only the lesson: its error names the level and the
// field, the tutorial goes, and the game is never left frozen.
TEST_F(Scene, ALessonThatCannotBeTaughtIsSkippedWithAnErrorAndNeverFreezesTheGame) {
  std::string text = kLevel;
  text.insert(text.rfind('}'),
              R"(, "upgradeTutorial": {"upgradeList": ["NONE", "BOGUS"], "disableWeaponButtonOnStart": true})");
  rs::log::Capture capture;
  Load(text);
  for (int i = 0; i < 3; ++i) world.Frame(1.0f / 60);
  EXPECT_TRUE(capture.Contains("Level \"Test\": upgradeTutorial.upgradeList[1]: \"BOGUS\" is no part type"));
  EXPECT_TRUE(
      capture.Contains("Level \"Test\": upgradeTutorial.upgradeList[0]: the upgrade screen lists no NONE slot"));
  EXPECT_EQ(world.FindComponent<ShowUpgradeTutorial>(true), nullptr);
  auto* signals = world.FindComponent<LevelLifetimeScope>()->container()->Resolve<GameSignals>();
  signals->OnNewUpgradeAvailable.Raise();
  for (int i = 0; i < 60; ++i) world.Frame(1.0f / 60);
  EXPECT_GT(world.GetClock().TimeScale(), 0.0f);
  // The button it would have hidden stays for the player.
  const ModeSwitchButton* button = world.FindComponent<ModeSwitchButton>(true);
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->Object().ActiveSelf());
}

}  // namespace
}  // namespace game
