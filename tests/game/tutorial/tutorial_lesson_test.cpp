// The upgrade and evolve lessons in a level: the freeze and the blocked taps, the hand on the
// mode switch button and then on the taught slot (hidden while the player holds it), the list
// taught in order with the announcement that comes again as the screen closes, the tutorial
// gone after its last lesson, and the evolve lesson that starts only in an evolve stage and
// only once the gun has reloaded.
#include "game/upgrade/screen/upgrade_level.h"

#include "game/tutorial/show_evolve_tutorial.h"
#include "game/tutorial/show_upgrade_tutorial.h"
#include "game/world/player/player_tap_hit.h"
#include "platform/log/log.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/button.h"

namespace game::test {
namespace {

using UI::Upgrade::UpgradeSlotUI;

std::string WithLesson(std::string level, const std::string& lesson) {
  level.insert(level.rfind('}'), ", " + lesson);
  return level;
}

const std::string kEvolveLevel =
    R"({"environment": {"floor": {"center": [0, 0, -20], "size": [40, 60], "color": "#808080"}},
  "spawn": {"position": [0, 0, 0], "yaw": 0},
  "stages": [{"kind": "fight"}, {"kind": "evolve"}],
  "evolveTutorial": {"disableWeaponButtonOnStart": true}})";

bool HandShown(const TutorialLesson& lesson) { return lesson.tutorialHand->Object().ActiveSelf(); }
bool HintShown(const TutorialLesson& lesson) { return lesson.tutorialHand->GetChild(0)->Object().ActiveSelf(); }
bool TapsOn(const TutorialLesson& lesson) { return lesson.playerTapHit->Object().ActiveSelf(); }
const rs::ui::Button& ModeButton(const TutorialLesson& lesson) {
  return *lesson.weaponModButton->GetComponent<rs::ui::Button>();
}
bool HoldPressable(UpgradeLevel& level, WeaponPartType type) {
  return level.Panel().GetUpgradeSlot(type)->holdButton->Object().ActiveSelf();
}

// Everything a lesson takes from the player while the hand is on the mode switch button and the
// screen is shut: the world stands still and taps do not shoot.
void ExpectHandOnClosedButton(UpgradeLevel& level, const TutorialLesson& lesson) {
  EXPECT_TRUE(lesson.isFrozen());
  EXPECT_FLOAT_EQ(level.world.GetClock().TimeScale(), 0.0f);
  EXPECT_FALSE(TapsOn(lesson));
  EXPECT_TRUE(lesson.weaponModButton->ActiveSelf());
  EXPECT_EQ(lesson.pointedAt(), &ModeButton(lesson));
  EXPECT_FALSE(HintShown(lesson));
}

// One upgrade lesson from its freeze to the close of the screen; the hand must teach `taught`.
void WalkThroughUpgradeLesson(UpgradeLevel& level, ShowUpgradeTutorial& lesson, WeaponPartType taught) {
  SCOPED_TRACE(EnumName(taught));
  ASSERT_TRUE(RunUntil(
      level, [&] { return lesson.isFrozen(); }, 2.0f, "the lesson's freeze"));
  ExpectHandOnClosedButton(level, lesson);

  level.Open();
  EXPECT_FALSE(ModeButton(lesson).interactable) << "the screen cannot be closed before a purchase";
  EXPECT_FALSE(HandShown(lesson));
  EXPECT_FLOAT_EQ(level.world.GetClock().TimeScale(), 0.0f) << "frozen again over the screen's tenth";
  UpgradeSlotUI& slot = level.Slot(taught);
  ASSERT_TRUE(RunUntil(
      level, [&] { return lesson.pointedAt() == &slot; }, 2.0f, "the hand on the slot"));
  EXPECT_GE(level.Now(), level.Panel().nextValidSpendTime()) << "never says HOLD while the lock after a purchase lasts";
  EXPECT_TRUE(HintShown(lesson));
  for (WeaponPartType type : kUpgradeableParts) EXPECT_EQ(HoldPressable(level, type), type == taught) << EnumName(type);
  // Held, the hand steps aside; let go too soon, it comes back.
  const int32_t before = level.Data().GetCurrentWeaponLevel(taught);
  level.Press(slot);
  level.Frame();
  EXPECT_FALSE(HandShown(lesson)) << "hidden while held";
  level.Release(slot);
  level.Frame();
  EXPECT_TRUE(HandShown(lesson)) << "back once released";
  ASSERT_EQ(level.Data().GetCurrentWeaponLevel(taught), before) << "one frame of holding bought nothing";

  level.Press(slot);
  ASSERT_TRUE(RunUntil(
      level, [&] { return level.Data().GetCurrentWeaponLevel(taught) == before + 1; }, 5.0f, "the purchase"));
  level.Frame();
  EXPECT_EQ(lesson.pointedAt(), &ModeButton(lesson)) << "the hand goes back to the button";
  EXPECT_FALSE(HintShown(lesson));
  EXPECT_TRUE(ModeButton(lesson).interactable);
  for (WeaponPartType type : kUpgradeableParts) EXPECT_TRUE(HoldPressable(level, type)) << EnumName(type);
  level.Release(slot);
  EXPECT_TRUE(lesson.isFrozen()) << "frozen until the player closes the screen";
}

TEST(UpgradeLesson, TeachesTheListInOrderThenLeavesTheScene) {
  UpgradeLevel level(
      40, nullptr,
      WithLesson(kQuietLevel,
                 R"("upgradeTutorial": {"upgradeList": ["SCOPE", "MAGAZINE"], "disableWeaponButtonOnStart": true})"));
  rs::Ref<ShowUpgradeTutorial> lesson = level.world.FindComponent<ShowUpgradeTutorial>();
  ASSERT_TRUE(lesson);
  EXPECT_FALSE(level.ModeSwitch().Object().ActiveSelf()) << "hidden until the first lesson";

  WalkThroughUpgradeLesson(level, *lesson, WeaponPartType::SCOPE);
  // Closing announces what is still affordable in the same frame: the next lesson starts at
  // once, while this one is still seeing the close, and must teach the next entry.
  level.Close();
  EXPECT_TRUE(lesson->isRunning());
  EXPECT_EQ(lesson->nextUpgradeIndex(), 1);
  EXPECT_FALSE(lesson->isFrozen()) << "the world runs for the moment before the next freeze";
  EXPECT_TRUE(TapsOn(*lesson));
  WalkThroughUpgradeLesson(level, *lesson, WeaponPartType::MAGAZINE);

  // After the last entry the close's new announcement dies with the tutorial.
  level.Close();
  level.Run(0.1f);
  EXPECT_FALSE(lesson) << "the tutorial left the scene";
  level.Signals().OnNewUpgradeAvailable.Raise();
  level.Run(1.0f);
  EXPECT_FLOAT_EQ(level.world.GetClock().TimeScale(), 1.0f);
  EXPECT_TRUE(level.world.FindComponent<PlayerTapHit>()->Object().ActiveSelf());
}

// The slots ride on the gun's parts: when the gun moves under a lesson's hand (as it does turning
// to its close-up), the hand goes with the taught slot.
TEST(UpgradeLesson, TheHandFollowsTheTaughtSlotAsTheGunMoves) {
  UpgradeLevel level(40, nullptr, WithLesson(kQuietLevel, R"("upgradeTutorial": {"upgradeList": ["SCOPE"]})"));
  rs::Ref<ShowUpgradeTutorial> lesson = level.world.FindComponent<ShowUpgradeTutorial>();
  ASSERT_TRUE(lesson);
  ASSERT_TRUE(RunUntil(
      level, [&] { return lesson->isFrozen(); }, 2.0f, "the lesson's freeze"));
  level.Open();
  UpgradeSlotUI& slot = level.Slot(WeaponPartType::SCOPE);
  ASSERT_TRUE(RunUntil(
      level, [&] { return lesson->pointedAt() == &slot; }, 2.0f, "the hand on the slot"));
  level.Frame();
  const glm::vec3 before = slot.GetTransform().Position();
  EXPECT_NEAR(glm::distance(lesson->tutorialHand->Position(), before), 0.0f, 0.5f);

  // The gun moves on the real clock, the world being frozen.
  rs::Transform& holder = *level.Gun().weaponRotationRoot;
  level.world.FindSystem<rs::tween::TweenSystem>()
      ->MoveLocal(holder, holder.LocalPosition() + glm::vec3(-0.1f, -0.1f, 0.0f), 0.3f)
      .SetUpdate(true);
  level.Run(0.4f);
  ASSERT_GT(glm::distance(slot.GetTransform().Position(), before), 20.0f) << "the slot moved with its part";
  EXPECT_NEAR(glm::distance(lesson->tutorialHand->Position(), slot.GetTransform().Position()), 0.0f, 0.5f);
}

// A lesson whose pieces are missing costs only the lesson: one error names the level and the
// field, the tutorial goes, and nothing ever freezes.
TEST(UpgradeLesson, MissingPiecesSkipTheLessonWithAnErrorNamingTheField) {
  struct Case {
    const char* error;
    void (*breakIt)(UpgradeLevel&, ShowUpgradeTutorial&);
  };
  const Case cases[] = {
      {"upgradeTutorial.upgradePanel: the level has no upgrade screen",
       [](UpgradeLevel&, ShowUpgradeTutorial& l) { l.upgradePanel.Reset(); }},
      {"upgradeTutorial.weaponModButton: the level has no mode switch button",
       [](UpgradeLevel&, ShowUpgradeTutorial& l) { l.weaponModButton.Reset(); }},
      {"upgradeTutorial.tutorialHand: the hand has no first child (its hold hint)",
       [](UpgradeLevel& level, ShowUpgradeTutorial& l) {
         l.tutorialHand = rs::TransformRef(&level.world.CreateObject("BareHand").GetTransform());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    UpgradeLevel level(40, nullptr, WithLesson(kQuietLevel, R"("upgradeTutorial": {"upgradeList": ["SCOPE"]})"));
    ShowUpgradeTutorial& shipped = *level.world.FindComponent<ShowUpgradeTutorial>();
    // A lesson of our own wired like the shipped one, which leaves, then broken.
    auto& lesson = level.world.CreateObject("BrokenLesson").AddComponent<ShowUpgradeTutorial>();
    lesson.Inject(*level.world.FindComponent<LevelLifetimeScope>()->container());
    lesson.levelName = "Test";
    lesson.upgradeList = {WeaponPartType::SCOPE};
    lesson.tutorialHand = shipped.tutorialHand;
    lesson.upgradePanel = shipped.upgradePanel;
    lesson.weaponModButton = shipped.weaponModButton;
    lesson.playerTapHit = shipped.playerTapHit;
    level.world.Destroy(shipped.Object());
    c.breakIt(level, lesson);
    rs::Ref<ShowUpgradeTutorial> broken(&lesson);
    rs::log::Capture capture;
    level.Frame();
    EXPECT_TRUE(capture.Contains("Level \"Test\": " + std::string(c.error) + "; the lesson is skipped"));
    level.Frame();
    EXPECT_FALSE(broken) << "the broken lesson left the scene";
    level.Signals().OnNewUpgradeAvailable.Raise();
    level.Run(1.0f);
    EXPECT_FLOAT_EQ(level.world.GetClock().TimeScale(), 1.0f);
  }
}

// The evolve lesson waits for an evolve stage and for the gun's reload, then walks the player
// through the evolve; the hand stays off through the whole animation.
TEST(EvolveLesson, StartsInTheEvolveStageOnceTheGunHasReloadedAndStaysHiddenThroughTheAnimation) {
  UpgradeLevel level(20, nullptr, kEvolveLevel);
  rs::Ref<ShowEvolveTutorial> lesson = level.world.FindComponent<ShowEvolveTutorial>();
  ASSERT_TRUE(lesson);
  WeaponRoot& pistol = *level.Gun().currentWeapon;
  while (pistol.ammoCount() > 1) {
    pistol.Fire(glm::vec3(0.0f, 1.0f, -30.0f));
    level.Run(0.5f);
  }
  // The last round goes as the evolve stage starts, so the stage opens on a reload.
  int stagesStarted = 0;
  level.Signals().OnStageStarted.Subscribe(&level, &stagesStarted, [&](const StageEntities*) {
    if (++stagesStarted == 2) pistol.Fire(glm::vec3(0.0f, 1.0f, -30.0f));
  });
  level.Signals().StartLevel.Raise();
  level.Frame();
  ASSERT_EQ(stagesStarted, 1);
  EXPECT_FALSE(lesson->isRunning()) << "an ordinary stage starts nothing";
  EXPECT_FALSE(level.ModeSwitch().Object().ActiveSelf());

  ASSERT_TRUE(RunUntil(
      level, [&] { return stagesStarted == 2; }, 10.0f, "the evolve stage"));
  ASSERT_TRUE(pistol.isReloading());
  EXPECT_TRUE(lesson->isRunning());
  ASSERT_TRUE(RunUntil(
      level, [&] { return !pistol.isReloading(); }, 3.0f, "the end of the reload"));
  EXPECT_FALSE(lesson->isFrozen()) << "nothing froze during the reload";
  ASSERT_TRUE(RunUntil(
      level, [&] { return lesson->isFrozen(); }, 2.0f, "the lesson's freeze"));
  ExpectHandOnClosedButton(level, *lesson);

  level.Open();
  level.Run(0.3f);
  UI::Upgrade::EvolveSlotUI& slot = *level.Panel().GetEvolveSlot();
  EXPECT_EQ(lesson->pointedAt(), &slot);
  EXPECT_TRUE(HintShown(*lesson));
  EXPECT_EQ(lesson->tutorialHand->Position(), slot.GetTransform().GetChild(0)->Position());
  UpgradeLevel::Press(*slot.holdButton);
  level.Frame();
  EXPECT_FALSE(HandShown(*lesson)) << "hidden while held";
  ASSERT_TRUE(RunUntil(
      level, [&] { return level.Data().currentWeapon == 1; }, 5.0f, "the evolve"));
  UpgradeLevel::Release(*slot.holdButton);
  for (int second = 0; second < 7; ++second) {
    EXPECT_FALSE(HandShown(*lesson)) << "through the animation, second " << second;
    EXPECT_FALSE(ModeButton(*lesson).interactable);
    level.Run(1.0f);
  }
  ASSERT_TRUE(RunUntil(
      level, [&] { return HandShown(*lesson); }, 1.0f, "the hand back on the button"));
  EXPECT_EQ(lesson->pointedAt(), &ModeButton(*lesson));
  EXPECT_TRUE(ModeButton(*lesson).interactable);
  EXPECT_TRUE(level.Panel().Object().ActiveSelf()) << "the screen is back with the new gun";

  level.Close();
  level.Run(0.1f);
  EXPECT_FALSE(lesson) << "taught once, then gone";
  EXPECT_GT(level.world.GetClock().TimeScale(), 0.0f);
  EXPECT_TRUE(level.world.FindComponent<PlayerTapHit>()->Object().ActiveSelf());
}

}  // namespace
}  // namespace game::test
