// Every lesson has a way out: none starts or freezes once the level's end has begun (a won
// level's forced upgrade, a lost level's fail panel), a frozen lesson whose part can no longer
// be paid gives the game back, an evolve that lands just as the lesson freezes still counts,
// and a lesson still waits for the gun's reload before it freezes.
#include "game/upgrade/screen/upgrade_level.h"

#include "game/tutorial/show_evolve_tutorial.h"
#include "game/tutorial/show_upgrade_tutorial.h"
#include "game/world/player/player_tap_hit.h"
#include "game/world/player_health/player_health_controller.h"
#include "platform/ui/button.h"

namespace game::test {
namespace {

std::string WithLesson(std::string level, const std::string& lesson) {
  level.insert(level.rfind('}'), ", " + lesson);
  return level;
}

const std::string kMuzzleLesson = R"("upgradeTutorial": {"upgradeList": ["MUZZLE"]})";

// One stage with no enemies: it succeeds by itself a moment after the level starts.
const std::string kOneEmptyStage =
    R"({"environment": {"floor": {"center": [0, 0, -20], "size": [40, 60], "color": "#808080"}},
  "spawn": {"position": [0, 0, 0], "yaw": 0},
  "stages": [{"kind": "fight"}]})";

const std::string kEvolveLevel =
    R"({"environment": {"floor": {"center": [0, 0, -20], "size": [40, 60], "color": "#808080"}},
  "spawn": {"position": [0, 0, 0], "yaw": 0},
  "stages": [{"kind": "fight"}, {"kind": "evolve"},
             {"kind": "fight", "enemies": [{"template": "Enemy", "position": [0, 0, -40], "yaw": 180}]}],
  "evolveTutorial": {}})";

bool TapsOn(UpgradeLevel& level) { return level.world.FindComponent<PlayerTapHit>(true)->Object().ActiveSelf(); }

// The game is the player's again: the clock runs, taps shoot, the button takes presses.
void ExpectGameGivenBack(UpgradeLevel& level, const TutorialLesson& lesson) {
  EXPECT_FALSE(lesson.isFrozen());
  EXPECT_GT(level.world.GetClock().TimeScale(), 0.0f);
  EXPECT_TRUE(TapsOn(level));
  EXPECT_TRUE(level.ModeSwitch().Object().GetComponent<rs::ui::Button>()->interactable);
}

// A level won while a part has just become affordable: the check after the last stage
// announces it, and the forced upgrade, not a lesson, takes the player through it.
TEST(LessonWayOut, NoLessonStartsOnceAWonLevelEndsAndTheForcedUpgradeEndsTheLevel) {
  UpgradeLevel level(0, nullptr, WithLesson(kOneEmptyStage, kMuzzleLesson));
  rs::Ref<ShowUpgradeTutorial> lesson = level.world.FindComponent<ShowUpgradeTutorial>();
  ASSERT_TRUE(lesson);
  level.Run(1.0f);  // past the first check, with nothing affordable
  int won = 0;
  level.Signals().OnLevelSucceed.Subscribe(&level, &won, [&won] { ++won; });
  level.Data().currency = 10;  // the muzzle's first level
  level.Signals().StartLevel.Raise();
  bool held = false;
  bool everFrozen = false;
  ASSERT_TRUE(RunUntil(
      level,
      [&] {
        everFrozen = everFrozen || lesson->isFrozen() || lesson->isRunning();
        if (!held && level.Panel().Object().ActiveSelf() && level.Panel().GetUpgradeSlot(WeaponPartType::MUZZLE)) {
          level.Press(level.Slot(WeaponPartType::MUZZLE));
          held = true;
        }
        return won > 0;
      },
      30.0f, "the won level"));
  EXPECT_TRUE(held) << "the forced upgrade opened the screen";
  EXPECT_FALSE(everFrozen) << "no lesson ran at the level's end";
  EXPECT_EQ(level.Data().GetCurrentWeaponLevel(WeaponPartType::MUZZLE), 1);
}

// Dying with the screen open closes it, and the close announces what is affordable: no
// lesson may start behind the fail panel.
TEST(LessonWayOut, NoLessonStartsBehindTheFailPanel) {
  UpgradeLevel level(0, nullptr, WithLesson(kQuietLevel, kMuzzleLesson));
  rs::Ref<ShowUpgradeTutorial> lesson = level.world.FindComponent<ShowUpgradeTutorial>();
  ASSERT_TRUE(lesson);
  level.Run(1.0f);
  level.Signals().StartLevel.Raise();
  level.Run(0.5f);
  level.Data().currency = 10;
  level.Open();
  level.world.FindComponent<PlayerHealthController>()->TakeDamage(1000);
  level.Frame();
  ASSERT_FALSE(level.Panel().Object().ActiveSelf()) << "the screen closed with the lost level";
  for (int frame = 0; frame < 180; ++frame) {
    level.Frame();
    ASSERT_FALSE(lesson->isRunning()) << "frame " << frame;
    ASSERT_GT(level.world.GetClock().TimeScale(), 0.0f) << "frame " << frame;
  }
  EXPECT_FALSE(level.ModeSwitch().Object().ActiveSelf()) << "no mode switch button over the fail panel";
}

// The player opens the screen before the freeze and pours the money into another slot while
// the lesson waits: the taught part can no longer be paid, and the lesson lets go.
TEST(LessonWayOut, AFrozenLessonWhoseMoneyIsGoneGivesTheGameBack) {
  UpgradeLevel level(14, nullptr, WithLesson(kQuietLevel, kMuzzleLesson));
  rs::Ref<ShowUpgradeTutorial> lesson = level.world.FindComponent<ShowUpgradeTutorial>();
  ASSERT_TRUE(lesson);
  level.Run(0.5f);  // 0.6 s: the lesson has started
  ASSERT_TRUE(lesson->isRunning());
  level.Open();
  level.Run(1.15f);  // 1.75 s
  level.Press(level.Slot(WeaponPartType::LAUNCHER));
  ASSERT_TRUE(RunUntil(
      level, [&] { return level.Data().currency < 10; }, 8.0f, "the money drained"));
  ASSERT_TRUE(RunUntil(
      level, [&] { return !lesson->isFrozen(); }, 0.5f, "the lesson letting go"));
  ExpectGameGivenBack(level, *lesson);
  EXPECT_FALSE(lesson->isRunning());
  EXPECT_EQ(lesson->pointedAt(), nullptr) << "the hand is gone";
  level.Release(level.Slot(WeaponPartType::LAUNCHER));
  for (WeaponPartType type : kUpgradeableParts)
    EXPECT_TRUE(level.Slot(type).holdButton->Object().ActiveSelf()) << EnumName(type) << " pressable again";
  EXPECT_EQ(lesson->nextUpgradeIndex(), 0) << "the lesson comes again once the part is affordable";
  level.Close();
  level.Run(2.0f);
  ExpectGameGivenBack(level, *lesson);
}

// The money for the taught part goes in the moment between the announcement and the freeze:
// the lesson never freezes the game for a part that cannot be bought, and comes again later.
TEST(LessonWayOut, ALessonWhoseMoneyGoesBeforeTheFreezeNeverFreezes) {
  UpgradeLevel level(0, nullptr, WithLesson(kQuietLevel, kMuzzleLesson));
  rs::Ref<ShowUpgradeTutorial> lesson = level.world.FindComponent<ShowUpgradeTutorial>();
  ASSERT_TRUE(lesson);
  level.Run(1.0f);
  level.Data().currency = 10;  // the muzzle's first level
  level.Signals().OnNewUpgradeAvailable.Raise();
  ASSERT_TRUE(lesson->isRunning());
  level.Run(0.1f);
  level.Data().currency = 5;
  for (int frame = 0; frame < 60; ++frame) {
    level.Frame();
    ASSERT_FALSE(lesson->isFrozen()) << "frame " << frame;
    ASSERT_GT(level.world.GetClock().TimeScale(), 0.0f) << "frame " << frame;
  }
  EXPECT_FALSE(lesson->isRunning());
  ExpectGameGivenBack(level, *lesson);
  EXPECT_EQ(lesson->nextUpgradeIndex(), 0) << "the part is still to be taught";
}

// A lesson whose 0.3 s end while the gun reloads waits for the reload before it freezes: the
// button takes no press during it, and a frozen gun never reloads.
TEST(LessonWayOut, ALessonWaitsForTheReloadBeforeItFreezes) {
  UpgradeLevel level(0, nullptr, WithLesson(kQuietLevel, kMuzzleLesson));
  rs::Ref<ShowUpgradeTutorial> lesson = level.world.FindComponent<ShowUpgradeTutorial>();
  WeaponRoot& pistol = *level.Gun().currentWeapon;
  while (pistol.ammoCount() > 1) {
    pistol.Fire(glm::vec3(0.0f, 1.0f, -30.0f));
    level.Run(0.5f);
  }
  level.Data().currency = 10;
  level.Signals().OnNewUpgradeAvailable.Raise();
  ASSERT_TRUE(lesson->isRunning());
  level.Run(0.2f);
  pistol.Fire(glm::vec3(0.0f, 1.0f, -30.0f));  // the last round: the reload outlasts the 0.3 s
  ASSERT_TRUE(pistol.isReloading());
  ASSERT_TRUE(RunUntil(
      level, [&] { return !pistol.isReloading(); }, 5.0f, "the end of the reload"));
  EXPECT_FALSE(lesson->isFrozen()) << "nothing froze during the reload";
  ASSERT_TRUE(RunUntil(
      level, [&] { return lesson->isFrozen(); }, 0.2f, "the freeze once reloaded"));
}

// The evolve lands in any frame around the lesson's check, the screen having been opened
// early: the lesson counts it, and the game always comes back once the screen closes (a
// stage follows, so the level's end does not end the lesson instead).
TEST(LessonWayOut, AnEvolveInAnyFrameAroundTheLessonsCheckIsNotForgotten) {
  // A probe run finds the frame in which the lesson freezes with the screen open.
  auto start = [](UpgradeLevel& level) {
    level.Signals().StartLevel.Raise();
    ASSERT_TRUE(RunUntil(
        level, [&] { return level.Panel().openingMode() == UpgradeScreenMode::EvolveOnly; }, 10.0f,
        "the evolve stage"));
    level.Open();
  };
  int freezeFrame = 0;
  int evolveFrames = 0;
  {
    UpgradeLevel probe(40, nullptr, kEvolveLevel);
    start(probe);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    rs::Ref<ShowEvolveTutorial> lesson = probe.world.FindComponent<ShowEvolveTutorial>();
    while (!lesson->isFrozen() && freezeFrame < 600) {
      probe.Frame();
      ++freezeFrame;
    }
    ASSERT_TRUE(lesson->isFrozen());
    // How long a hold takes to evolve, from the press.
    probe.Run(0.5f);
    UpgradeLevel::Press(*probe.Panel().GetEvolveSlot()->holdButton);
    while (probe.Data().currentWeapon == 0 && evolveFrames < 600) {
      probe.Frame();
      ++evolveFrames;
    }
    ASSERT_EQ(probe.Data().currentWeapon, 1);
  }
  for (int offset = -4; offset <= 4; ++offset) {
    SCOPED_TRACE("evolve " + std::to_string(offset) + " frames from the freeze");
    UpgradeLevel level(40, nullptr, kEvolveLevel);
    start(level);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    rs::Ref<ShowEvolveTutorial> lesson = level.world.FindComponent<ShowEvolveTutorial>();
    const int pressAt = freezeFrame + offset - evolveFrames;
    ASSERT_GE(pressAt, 0);
    for (int frame = 0; frame < pressAt; ++frame) level.Frame();
    UpgradeLevel::Press(*level.Panel().GetEvolveSlot()->holdButton);
    ASSERT_TRUE(RunUntil(
        level, [&] { return level.Data().currentWeapon == 1; }, 10.0f, "the evolve"));
    UpgradeLevel::Release(*level.Panel().GetEvolveSlot()->holdButton);
    // The animation, then the screen back with the new gun.
    ASSERT_TRUE(RunUntil(
        level, [&] { return level.Panel().Object().ActiveSelf(); }, 10.0f, "the screen back"));
    level.Run(2.0f);
    level.Close();
    // An evolve that closed the screen before the lesson saw it open has the lesson wait for the
    // screen's return and then the animation's 7 s: slow, but it ends.
    ASSERT_TRUE(RunUntil(
        level, [&] { return !lesson; }, 15.0f, "the lesson done"));
    EXPECT_GT(level.world.GetClock().TimeScale(), 0.0f);
    EXPECT_TRUE(TapsOn(level));
  }
}

}  // namespace
}  // namespace game::test
