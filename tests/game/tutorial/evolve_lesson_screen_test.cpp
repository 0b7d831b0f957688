// The evolve lesson meeting an upgrade screen that a careless player opened before the evolve
// stage began: the screen shows the upgrade slots, not the evolve slot, so the lesson must let
// the player close it and open it again in its evolve mode instead of pointing at a slot that
// is not there while the game stands frozen. (Found by the chaos player, seed 25.)
#include "game/upgrade/screen/upgrade_level.h"

#include "game/tutorial/show_evolve_tutorial.h"
#include "platform/ui/button.h"

namespace game::test {
namespace {

const std::string kEvolveLevel =
    R"({"environment": {"floor": {"center": [0, 0, -20], "size": [40, 60], "color": "#808080"}},
  "spawn": {"position": [0, 0, 0], "yaw": 0},
  "stages": [{"kind": "fight"}, {"kind": "evolve"}],
  "evolveTutorial": {}})";

// A press on the mode switch button as the player makes it: only while it shows and takes presses.
bool PressModeButton(UpgradeLevel& level) {
  const auto* widget = level.ModeSwitch().Object().GetComponent<rs::ui::Button>();
  if (!widget || !level.ModeSwitch().Object().ActiveInHierarchy() || !widget->IsInteractable()) return false;
  level.ModeSwitch().OnButtonClick();
  return true;
}

TEST(EvolveLesson, AScreenOpenOnTheUpgradeSlotsIsClosedAndOpenedAgainOnTheEvolveSlot) {
  UpgradeLevel level(20, nullptr, kEvolveLevel);
  rs::Ref<ShowEvolveTutorial> lesson = level.world.FindComponent<ShowEvolveTutorial>();
  ASSERT_TRUE(lesson);
  level.Signals().StartLevel.Raise();
  level.Run(0.2f);
  ASSERT_TRUE(PressModeButton(level));  // during the fight: the upgrade slots
  ASSERT_TRUE(RunUntil(
      level, [&] { return level.Panel().Object().ActiveSelf(); }, 2.0f, "the screen open"));
  ASSERT_FALSE(level.Panel().isEvolveMode());
  ASSERT_TRUE(RunUntil(
      level, [&] { return lesson->isFrozen(); }, 10.0f, "the evolve lesson's freeze"));

  // Open on the wrong slots: the hand says to close it, and the button takes the press.
  level.Run(0.5f);
  EXPECT_EQ(lesson->pointedAt(), level.ModeSwitch().Object().GetComponent<rs::ui::Button>());
  ASSERT_TRUE(PressModeButton(level)) << "the button must close a screen without the evolve slot";
  ASSERT_TRUE(RunUntil(
      level, [&] { return !level.Panel().Object().ActiveSelf(); }, 2.0f, "the screen closed"));
  level.Run(0.5f);
  ASSERT_TRUE(PressModeButton(level)) << "and open it again";
  ASSERT_TRUE(RunUntil(
      level, [&] { return level.Panel().isEvolveMode(); }, 2.0f, "the evolve screen"));

  UI::Upgrade::EvolveSlotUI& slot = *level.Panel().GetEvolveSlot();
  ASSERT_TRUE(RunUntil(
      level, [&] { return lesson->pointedAt() == &slot; }, 2.0f, "the hand on the evolve slot"));
  UpgradeLevel::Press(*slot.holdButton);
  EXPECT_TRUE(RunUntil(
      level, [&] { return level.Data().currentWeapon == 1; }, 5.0f, "the evolve"));
  UpgradeLevel::Release(*slot.holdButton);
}

}  // namespace
}  // namespace game::test
