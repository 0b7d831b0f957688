// The watchdog of headless runs, in the whole game (with its bounds shortened): a level that has
// not ended in time, and a game clock standing at 0 too long, stop the run with a note of where
// it stood; a lesson that waits on the player (a button that takes the press, a slot whose hold
// would pay) is no freeze, whatever the time. tests/app/railshot_e2e_test.cpp runs the real bound.
#include "app/run_watchdog.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/composition/level_lifetime_scope.h"
#include "game/composition/runtime_systems.h"
#include "game/content/progress/game_data.h"
#include "game/tutorial/show_upgrade_tutorial.h"
#include "game/upgrade/screen/mode_switch_button.h"
#include "game/upgrade/screen/upgrade_slot_ui.h"
#include "game/world/time/game_speed.h"
#include "platform/files/data_folder.h"
#include "platform/files/temp_folder.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/button.h"

namespace app {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Shorter than a run's bounds, so the tests run quickly; the rules are the same.
constexpr double kLevelSeconds = 90.0;
constexpr double kFrozenSeconds = 20.0;

// The shipped game headless with no one at the pointer; from the level's first frame the
// player holds `coins`.
struct WatchedRun {
  explicit WatchedRun(int32_t coins = -1) {
    rs::DataFolder::Set(folder.Path());
    rs::PreferenceStore::UseSharedFile(folder / "preferences.json");
    options.headless = true;
    options.stuckLevelSeconds = kLevelSeconds;
    options.stuckFrozenSeconds = kFrozenSeconds;
    game = std::make_unique<GameApp>(options);
    game::AddRuntimeSystems(world);
    game->Compose(world);
    coinsAtStart = coins;
  }
  // Runs `seconds` of frames, or until the watchdog stops the run.
  void Run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5) && !game->Done(); ++i) {
      world.Frame(kFrame);
      if (coinsAtStart >= 0 && Data()) {
        Data()->currency = coinsAtStart;  // the first frame of the level: the player's purse
        coinsAtStart = -1;
      }
    }
  }
  game::GameData* Data() {
    const auto* scope = world.FindComponent<game::LevelLifetimeScope>();
    return scope && scope->container() ? scope->container()->Resolve<game::GameData>() : nullptr;
  }
  nlohmann::json Stuck() { return nlohmann::json::parse(game->Report({}))["stuck"]; }
  double Now() const { return world.GetClock().RealTime(); }

  rs::testing::TempFolder folder;
  Options options;
  std::unique_ptr<GameApp> game;
  rs::World world;
  int32_t coinsAtStart = -1;
};

TEST(RunWatchdog, StopsALevelThatHasNotEndedInTime) {
  WatchedRun run;
  run.Run(kLevelSeconds - 1.0);
  ASSERT_FALSE(run.game->Stuck()) << "waiting for the first tap is no freeze yet";
  EXPECT_TRUE(run.Stuck().is_null()) << "no stuck entry in an ordinary report";
  run.Run(2.0);
  ASSERT_TRUE(run.game->Stuck());
  EXPECT_TRUE(run.game->Done());
  const nlohmann::json stuck = run.Stuck();
  EXPECT_EQ(stuck["reason"], "the level has not ended within 1.5 minutes of real time");
  EXPECT_NEAR(stuck["realSeconds"].get<double>(), kLevelSeconds, 0.05);
  EXPECT_EQ(stuck["level"], "Level_01");
  EXPECT_EQ(stuck["stage"], 0);
  EXPECT_EQ(stuck["timeScale"], 1.0);
  EXPECT_EQ(stuck["timeScaleHeldBy"], nlohmann::json::array());
  EXPECT_EQ(stuck["upgradeScreenOpen"], false);
}

// The clock held at 0 with no lesson to answer: stopped 60 s after the freeze began, counting
// afresh after every moment the clock ran.
TEST(RunWatchdog, StopsAClockStandingAt0TooLongWithNoLessonWaitingOnThePlayer) {
  struct Case {
    double runFor;  // seconds of freeze before a moment of normal speed, if any
    bool stuck;
  };
  for (const Case c : {Case{kFrozenSeconds - 0.5, false}, Case{kFrozenSeconds + 0.5, true}}) {
    SCOPED_TRACE(c.runFor);
    WatchedRun run;
    run.Run(1.0);
    rs::Clock& clock = run.world.GetClock();
    game::GameSpeed::TutorialFreeze(clock);
    run.Run(c.runFor);
    EXPECT_EQ(run.game->Stuck().has_value(), c.stuck);
    if (c.stuck) {
      EXPECT_EQ(run.Stuck()["reason"],
                "the game clock has stood at 0 for 20 s of real time with no lesson waiting on the player");
      EXPECT_EQ(run.Stuck()["timeScaleHeldBy"], nlohmann::json::array({"tutorial freeze"}));
      EXPECT_EQ(run.Stuck()["timeScale"], 0.0);
      continue;
    }
    game::GameSpeed::EndTutorialFreeze(clock);
    run.Run(0.1);
    game::GameSpeed::TutorialFreeze(clock);
    run.Run(kFrozenSeconds - 1.0);
    EXPECT_FALSE(run.game->Stuck()) << "the count starts over once the clock has run";
  }
}

// The upgrade lesson freezes the shipped first level as soon as a part is affordable, its hand
// on the mode switch button. The run waits on the player while that button takes the press; a
// button that is hidden or refuses presses leaves nothing to do, and the run stops in a minute.
TEST(RunWatchdog, AFrozenLessonOnTheButtonWaitsForThePlayerOnlyWhileTheButtonTakesThePress) {
  enum class Button { AsItIs, Refusing, Hidden };
  for (const Button state : {Button::AsItIs, Button::Refusing, Button::Hidden}) {
    SCOPED_TRACE(static_cast<int>(state));
    WatchedRun run(30);
    run.Run(3.0);
    const auto* lesson = run.world.FindComponent<game::ShowUpgradeTutorial>();
    ASSERT_TRUE(lesson && lesson->isFrozen());
    auto* widget = run.world.FindComponent<game::ModeSwitchButton>()->Object().GetComponent<rs::ui::Button>();
    ASSERT_EQ(lesson->pointedAt(), widget);
    if (state == Button::Refusing) widget->interactable = false;
    if (state == Button::Hidden) widget->Object().SetActive(false);
    run.Run(kFrozenSeconds + 1.0);
    ASSERT_EQ(run.game->Stuck().has_value(), state != Button::AsItIs);
    if (state == Button::AsItIs) continue;
    const nlohmann::json lessons = run.Stuck()["lessons"];
    ASSERT_EQ(lessons.size(), 1u);
    EXPECT_EQ(lessons[0]["hand"], "tap the mode switch button");
    EXPECT_EQ(lessons[0]["waitsOnPlayer"], false);
  }
}

// On the open screen the hand says to hold the taught slot: the run waits while the hold would
// pay. With the money gone it would not (the lesson then lets go of the game by itself, so the
// watchdog's view is read in the very frame the money goes).
TEST(RunWatchdog, AFrozenLessonOnASlotWaitsForThePlayerOnlyWhileHoldingItWouldPay) {
  WatchedRun run(30);
  run.Run(3.0);
  const auto* lesson = run.world.FindComponent<game::ShowUpgradeTutorial>();
  ASSERT_TRUE(lesson && lesson->isFrozen());
  run.world.FindComponent<game::ModeSwitchButton>()->OnButtonClick();
  for (int i = 0; i < 300 && !lesson->pointsAtHold(); ++i) run.Run(kFrame);
  ASSERT_TRUE(lesson->pointsAtHold());
  run.Run(2.0 * kFrozenSeconds);
  EXPECT_FALSE(run.game->Stuck()) << "the hand on a slot the player can pay";
  ASSERT_TRUE(lesson->isFrozen());

  run.Data()->currency = 0;  // holding the slot pays nothing now
  const StuckState state = DescribeStuck(run.world, *run.Data(), "test");
  ASSERT_EQ(state.lessons.size(), 1u);
  EXPECT_EQ(state.lessons[0].tutorial, "upgrade");
  EXPECT_TRUE(state.lessons[0].frozen);
  EXPECT_EQ(state.lessons[0].hand, "hold an upgrade slot");
  EXPECT_FALSE(state.lessons[0].waitsOnPlayer);
  EXPECT_FALSE(LessonWaitsOnPlayer(run.world, *run.Data()));
  EXPECT_TRUE(state.upgradeScreenOpen);
  EXPECT_EQ(state.timeScaleHeldBy, (std::vector<std::string>{"tutorial freeze", "upgrade screen"}));
}

}  // namespace
}  // namespace app
