// The upgrade screen in a level: opening at a tenth of the speed with one slot per part over
// its marker, the pulse of the affordable slots, the spend loop's pace and waits, a purchase
// and the lock after it, closing, and the faults of its authored data.
#include "upgrade_level.h"

#include <cmath>

#include "game/content/sound/sound_names.h"
#include "game/upgrade/screen/progress_ui.h"
#include "game/upgrade/screen/slot_area.h"
#include "game/world/time/game_speed.h"
#include "game/world/weapon/upgrade_slot_ui_ref.h"
#include "platform/audio/audio_system.h"
#include "platform/log/check.h"
#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "platform/render/virtual_camera_system.h"
#include "platform/tween/tween_system.h"

namespace game::test {
namespace {

using UI::Upgrade::UpgradeSlotUI;

// Counts from the world rather than from the panel's own list, so a slot the panel has let go of
// without destroying would still show up here.
size_t LiveSlots(const rs::World& world) {
  std::vector<UpgradeSlotUI*> slots;
  world.FindComponents(slots, true);
  return slots.size();
}

TEST(WeaponUpgradePanel, OpensSlowedWithOneSlotOverEachPartsMarkerAndClosesBackToFullSpeed) {
  UpgradeLevel level(0);
  int shown = 0, hidden = 0;
  level.Signals().OnWeaponUpgradePanelVisibile.Subscribe(&level, &shown, [&shown] { ++shown; });
  level.Signals().OnWeaponUpgradePanelHidden.Subscribe(&level, &hidden, [&hidden] { ++hidden; });
  // The second round shows that closing leaves nothing behind that would spoil the next opening:
  // the slot count must be the same again, not doubled, and each signal must have been raised once
  // per round.
  for (int round = 0; round < 2; ++round) {
    level.Open();
    EXPECT_FLOAT_EQ(level.world.GetClock().TimeScale(), 0.1f);
    EXPECT_FALSE(level.Gun().isCombatStance());
    EXPECT_EQ(LiveSlots(level.world), kUpgradeableParts.size()) << "round " << round;
    level.Run(0.5f);
    // The camera is read after the frames above have run, so the markers are projected with the
    // same view the slots last followed.
    const rs::Camera& camera = *level.world.FindSystem<rs::VirtualCameraSystem>()->ActiveCamera();
    const auto& markers = level.Panel().weaponUpgradeReferencePoints();
    // One index serves the markers, the panel's slots and kUpgradeableParts, so the three must
    // keep the same order.
    for (size_t i = 0; i < markers.size(); ++i) {
      const UpgradeSlotUI& slot = *level.Panel().currentUpgradeSlots()[i];
      EXPECT_EQ(markers[i]->upgradeSlotType, kUpgradeableParts[i]);
      // Over its marker, as far as the slot held open still fits the free area.
      const glm::vec2 screen(camera.WorldToScreenPoint(markers[i]->GetTransform().Position()));
      // The slot's reach is given in its own units. The parent's world scale times the resting
      // scale brings it to the units of the slot area, where KeepSlotInside shifts the marker's
      // point just far enough for the opened slot to fit.
      const float scale = slot.GetTransform().Parent()->LossyScale().x * level.Panel().slotLook.restingScale;
      const glm::vec2 expected =
          KeepSlotInside(level.Panel().slotArea->WorldRect(),
                         {slot.expandedReach.min * scale, slot.expandedReach.max * scale}, screen);
      EXPECT_NEAR(slot.GetTransform().Position().x, expected.x, 0.5f) << "follows its marker";
      EXPECT_NEAR(slot.GetTransform().Position().y, expected.y, 0.5f);
    }
    level.Close();
    EXPECT_FLOAT_EQ(level.world.GetClock().TimeScale(), 1.0f);
    EXPECT_TRUE(level.Gun().isCombatStance());
    EXPECT_EQ(LiveSlots(level.world), 0u) << "closing destroys the slots";
  }
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(hidden, 2);
}

// With 9 coins exactly one slot is affordable, so the running tween on a slot's transform has to
// single out the magazine.
TEST(WeaponUpgradePanel, OnlyTheSlotsThePlayerCanPayForPulse) {
  UpgradeLevel level(9);  // the pistol's magazine costs 8; every other part more
  level.Open();
  auto* tweens = level.world.FindSystem<rs::tween::TweenSystem>();
  for (WeaponPartType type : kUpgradeableParts) {
    const UpgradeSlotUI& slot = level.Slot(type);
    EXPECT_EQ(tweens->IsTweening(slot.GetTransform()), type == WeaponPartType::MAGAZINE) << EnumName(type);
    // A slot that does not pulse must sit at its resting scale of 1.5. The pulsing one is left out
    // because its scale depends on the moment it is read.
    if (type != WeaponPartType::MAGAZINE) {
      EXPECT_FLOAT_EQ(slot.GetTransform().LocalScale().x, 1.5f);
    }
  }
  EXPECT_EQ(level.Panel().GetUpgradeSlot(WeaponPartType::NONE), nullptr);
}

// The rifle's muzzle at level 2 costs 100 to rise: room for many steps.
void RifleMuzzleAtItsDearestLevel(UpgradeLevel& level) {
  level.Data().currentWeapon = 2;
  level.Data().activatedWeaponParts[1] = 2;
  // The gun is set up from the data, so the weapon and the part level have to be written before
  // this call.
  level.Gun().SwitchGunUsingData();
}

// Frames from the press to each step that takes a coin.
std::vector<int> SpendFrames(UpgradeLevel& level, UpgradeSlotUI& slot, int frames) {
  std::vector<int> steps;
  // The slot is still held when this helper returns, so a caller that wants a second press must
  // release it first.
  level.Press(slot);
  int32_t money = level.Data().currency;
  for (int f = 1; f <= frames; ++f) {
    level.Frame();
    // Compares with the frame before, so a step that moves several coins at once is still recorded
    // as one step.
    if (level.Data().currency != money) steps.push_back(f);
    money = level.Data().currency;
  }
  return steps;
}

TEST(WeaponUpgradePanel, SpendingStartsASecondAfterThePressAndQuickensToAStepEveryFrame) {
  UpgradeLevel level(200);
  RifleMuzzleAtItsDearestLevel(level);
  level.Open();
  // 150 frames are two and a half seconds: about 60 go to the wait before the first step, which
  // leaves some 90 for the pace to reach its fastest.
  const std::vector<int> steps = SpendFrames(level, level.Slot(WeaponPartType::MUZZLE), 150);
  ASSERT_GE(steps.size(), 30u);
  EXPECT_NEAR(steps[0], 60, 1) << "the first step comes on the first frame past one second";
  std::vector<int> gaps;
  // Turns frame numbers into distances between steps, so steps at frames 60, 66 and 71 would give
  // gaps of 6 and 5.
  for (size_t i = 1; i < steps.size(); ++i) gaps.push_back(steps[i] - steps[i - 1]);
  // Accelerating and bounded: no gap longer than the base gap or than the one before it, and
  // the first ones slower than the last.
  const int baseGap = static_cast<int>(std::ceil(WeaponUpgradePanel::kSpendGapSeconds / kFrame - 1e-6));
  // The base gap is rounded up because a step can only fall on a whole frame. The small amount
  // taken off first keeps a float error from adding a frame: 6.0000001 frames still gives 6, while
  // 6.2 gives 7.
  EXPECT_LE(gaps.front(), baseGap);
  EXPECT_GT(gaps.front(), gaps.back()) << "the pace quickens";
  for (size_t i = 1; i < gaps.size(); ++i) EXPECT_LE(gaps[i], gaps[i - 1]) << "step " << i << " slowed down";
  EXPECT_EQ(gaps.back(), 1) << "a step every frame once the hold has run";
  // The distance from the start of the list is the index of the first one-frame gap, so the
  // fastest pace may be reached at index 26 at the latest.
  EXPECT_LE(std::find(gaps.begin(), gaps.end(), 1) - gaps.begin(), 26) << "from about the 25th step on";

  // A release starts the pace over.
  level.Release(level.Slot(WeaponPartType::MUZZLE));
  // The frames after the release give the panel the chance to drop the built-up pace, which must
  // be back at zero before the next press.
  level.Run(0.1f);
  EXPECT_FLOAT_EQ(level.Panel().spendTimeIncrease(), 0.0f);
  // 72 frames cover the one-second wait of about 60 again and leave about 12 for the two steps
  // needed to measure a gap.
  const std::vector<int> again = SpendFrames(level, level.Slot(WeaponPartType::MUZZLE), 72);
  ASSERT_GE(again.size(), 2u);
  EXPECT_EQ(again[1] - again[0], gaps.front()) << "from the slowest gap again";
}

TEST(WeaponUpgradePanel, TheHapticTicksAtMostFiveTimesASecondWhileEveryStepFliesACoinAndTicks) {
  UpgradeLevel level(300);
  RifleMuzzleAtItsDearestLevel(level);
  level.Open();
  int arrived = 0;
  // Counts landed flights, not launched ones, so the total is only complete once the last coins
  // have arrived.
  level.Flights().OnTransferCompletedEvent.Subscribe(&level, &arrived, [&arrived] { ++arrived; });
  level.Press(level.Slot(WeaponPartType::MUZZLE));
  std::vector<double> ticks;
  uint64_t haptics = level.Haptics();
  // A step may move several coins once the hold has run a while: count the frames that moved any.
  int32_t steps = 0;
  for (int f = 0; f < 60 * 4; ++f) {
    const int32_t before = level.Data().currency;
    level.Frame();
    if (level.Data().currency != before) ++steps;
    // Haptics() is a running total, so a change since the last frame means the device ticked
    // during this one, and the time is noted.
    if (level.Haptics() != haptics) ticks.push_back(level.Now());
    haptics = level.Haptics();
  }
  level.Run(0.3f);  // the last flights land
  // Four seconds less the one-second wait leave three of spending, room for about 15 ticks at five
  // a second. Ten is enough to prove that the haptic keeps going.
  ASSERT_GE(ticks.size(), 10u);
  for (size_t i = 1; i < ticks.size(); ++i) EXPECT_GE(ticks[i] - ticks[i - 1], 0.2 - 1e-9);
  // More than three steps for each tick shows that the limit really holds ticks back. Without this
  // a slow spend loop could pass the spacing check above by itself.
  EXPECT_GT(steps, 3 * static_cast<int32_t>(ticks.size()));
  EXPECT_EQ(arrived, steps) << "one coin flight for every step that moved money";
  EXPECT_EQ(level.world.FindSystem<rs::audio::AudioSystem>()->PlayCount(sound::kSpendTick),
            static_cast<uint64_t>(steps))
      << "one tick heard for every step";
}

TEST(WeaponUpgradePanel, APaidLevelIsBoughtAtOnceThenEverySlotHidesForOneAndAHalfSeconds) {
  UpgradeLevel level(8);  // exactly the pistol magazine's first price
  std::vector<std::pair<WeaponKey, WeaponPartType>> bought;
  level.Signals().OnPlayerWeaponDataUpgraded.Subscribe(
      &level, &bought, [&bought](WeaponKey k, WeaponPartType t) { bought.emplace_back(k, t); });
  level.Open();
  UpgradeSlotUI& slot = level.Slot(WeaponPartType::MAGAZINE);
  level.Press(slot);
  double boughtAt = 0.0;
  // Stops on the frame of the purchase, so boughtAt is the moment the lock begins. The limit of
  // 240 frames, four seconds, ends the loop if nothing is ever bought.
  for (int f = 0; f < 240 && bought.empty(); ++f) {
    level.Frame();
    boughtAt = level.Now();
  }
  // Must be fatal, because the next line reads the first entry.
  ASSERT_EQ(bought.size(), 1u);
  EXPECT_EQ(bought[0], std::make_pair(WeaponKey::DESERT_EAGLE, WeaponPartType::MAGAZINE));
  EXPECT_EQ(level.Data().activatedWeaponParts[3], 1);
  EXPECT_EQ(level.Data().currency, 0);
  EXPECT_FALSE(slot.isExpanded()) << "the slot collapses although still held";
  // The option shown follows the level just bought, from 0 to 1.
  EXPECT_EQ(slot.activeOption(), 1);
  // The slots are hidden through their canvas group and stay alive, so the same slot reference can
  // be pressed again below.
  for (WeaponPartType type : kUpgradeableParts) EXPECT_FLOAT_EQ(level.Slot(type).canvasGroup->alpha, 0.0f);

  level.Release(slot);
  while (level.Now() < boughtAt + 1.0) level.Frame();
  // One second lies inside the lock and 1.6 seconds just past it, so the two presses enclose its
  // end at 1.5 from both sides.
  level.Press(slot);
  EXPECT_FALSE(slot.isExpanded()) << "a press 1 s after the purchase is refused";
  level.Release(slot);
  while (level.Now() < boughtAt + 1.6) level.Frame();
  for (WeaponPartType type : kUpgradeableParts) EXPECT_FLOAT_EQ(level.Slot(type).canvasGroup->alpha, 1.0f);
  level.Press(slot);
  EXPECT_TRUE(slot.isExpanded()) << "1.6 s after it the slot opens again";
  // Neither the refused press nor the reopened slot may add a purchase; the 8 coins went on the
  // first one.
  EXPECT_EQ(bought.size(), 1u);
}

TEST(WeaponUpgradePanel, TheHintPulsesWhileShownAndRestsHiddenOnceHidden) {
  UpgradeLevel level(0);
  level.Open();
  rs::Transform& hint = level.Panel().hintText->GetTransform();
  auto& tweens = *level.world.FindSystem<rs::tween::TweenSystem>();
  level.Panel().SetHintTextActive(true);
  level.Run(0.3f);
  EXPECT_TRUE(hint.Object().ActiveSelf());
  EXPECT_TRUE(tweens.IsTweening(hint));
  level.Panel().SetHintTextActive(false);
  EXPECT_FALSE(hint.Object().ActiveSelf());
  EXPECT_FALSE(tweens.IsTweening(hint)) << "no pulse left running on the hidden hint";
  level.Run(0.3f);
  // Runs on after hiding so that a leftover tween would have time to move the scale. It must rest
  // at 1, or the hint would next appear at whatever size the pulse had reached.
  EXPECT_FLOAT_EQ(hint.LocalScale().x, 1.0f);
}

TEST(WeaponUpgradePanel, TheLevelEndingClosesTheScreen) {
  // Both endings are held as pointers to signal members, so each gets the same checks on a fresh
  // level.
  for (auto end : {&GameSignals::OnLevelSucceed, &GameSignals::OnLevelFailed}) {
    UpgradeLevel level(50);
    int hidden = 0;
    level.Signals().OnWeaponUpgradePanelHidden.Subscribe(&level, &hidden, [&hidden] { ++hidden; });
    level.Open();
    (level.Signals().*end).Raise();
    level.Frame();
    EXPECT_FALSE(level.Panel().Object().ActiveSelf());
    EXPECT_FLOAT_EQ(level.world.GetClock().TimeScale(), 1.0f);
    EXPECT_TRUE(level.Gun().isCombatStance());
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(LiveSlots(level.world), 0u);
    // The mode switch has to go as well, which an ordinary closing is not asked to show above.
    EXPECT_FALSE(level.ModeSwitch().Object().ActiveSelf());
  }
}

// The world stays at the screen's tenth when a head shot's slow motion ends behind it, and the
// tutorials' freeze outranks both.
TEST(WeaponUpgradePanel, ASlowMotionEndingBehindTheScreenLeavesTheWorldSlowed) {
  UpgradeLevel level(0);
  rs::Clock& clock = level.world.GetClock();
  // The slow motion starts first, so the screen opens on top of it and its 0.1 has to win over the
  // head shot's 0.2.
  GameSpeed::HeadShotSlowMo(clock);
  level.Open();
  EXPECT_FLOAT_EQ(clock.TimeScale(), 0.1f);
  // The screen keeps the full physics step of 0.02 even with a head shot beneath it; only the slow
  // motion on its own shortens the step.
  EXPECT_FLOAT_EQ(clock.PhysicsStep(), 0.02f);
  GameSpeed::EndHeadShotSlowMo(clock);
  EXPECT_FLOAT_EQ(clock.TimeScale(), 0.1f);
  GameSpeed::TutorialFreeze(clock);
  EXPECT_FLOAT_EQ(clock.TimeScale(), 0.0f);
  level.Close();
  // Each effect ends separately: closing removes the screen's claim on the speed, and the clock
  // stays at zero until the freeze gives up its own.
  EXPECT_FLOAT_EQ(clock.TimeScale(), 0.0f) << "closing the screen does not end the freeze";
  GameSpeed::EndTutorialFreeze(clock);
  EXPECT_FLOAT_EQ(clock.TimeScale(), 1.0f);
  EXPECT_FLOAT_EQ(clock.PhysicsStep(), 0.02f);
  // And the other way round: the screen closing during a head shot leaves the slow motion.
  level.Open();
  GameSpeed::HeadShotSlowMo(clock);
  level.Close();
  EXPECT_FLOAT_EQ(clock.TimeScale(), 0.2f);
  // The head shot's step shrinks with its speed: 0.02 times 0.2 is 0.004.
  EXPECT_FLOAT_EQ(clock.PhysicsStep(), 0.004f);
}

TEST(WeaponUpgradePanel, AWeaponWithoutAMarkerOrARowOfIconsLosesOnlyThatSlot) {
  // Declared before the level, so it is in place from the level's construction until after its
  // destruction.
  rs::log::ExpectFaults expected;
  UpgradeLevel level(0);
  WeaponRoot& weapon = *level.Gun().currentWeapon;
  // Switching the marker's object off is enough for the panel to treat the marker as absent. Both
  // faults are set up before Open, which builds the slots.
  weapon.GetWeaponUpgradeSlotUIRef(WeaponPartType::SCOPE)->Object().SetActive(false);
  auto& icons = level.Panel().weaponPartIcons;
  icons.erase(std::remove_if(icons.begin(), icons.end(),
                             [](const WeaponPartIcons& row) { return row.weaponPartType == WeaponPartType::LAUNCHER; }),
              icons.end());
  // Starts after the set-up, so the list holds only what is logged from the opening on.
  rs::log::Capture capture;
  level.Open();
  level.Run(0.2f);
  // Exactly two after further frames have run: each fault is reported once, not again on every
  // frame. Fatal, because both entries are read below.
  ASSERT_EQ(capture.Errors().size(), 2u);
  EXPECT_NE(capture.Errors()[0].find("\"DESERT_EAGLE\""), std::string::npos) << capture.Errors()[0];
  EXPECT_NE(capture.Errors()[0].find("SCOPE"), std::string::npos) << capture.Errors()[0];
  EXPECT_NE(capture.Errors()[1].find("LAUNCHER"), std::string::npos) << capture.Errors()[1];
  EXPECT_NE(capture.Errors()[1].find("\"DESERT_EAGLE\""), std::string::npos) << capture.Errors()[1];
  // The two parts with complete data keep their slots, so one fault must not stop the rest from
  // being built.
  EXPECT_EQ(LiveSlots(level.world), 2u);
  EXPECT_NE(level.Panel().GetUpgradeSlot(WeaponPartType::MUZZLE), nullptr);
  EXPECT_NE(level.Panel().GetUpgradeSlot(WeaponPartType::MAGAZINE), nullptr);
  EXPECT_EQ(level.Panel().GetUpgradeSlot(WeaponPartType::SCOPE), nullptr);
  EXPECT_EQ(level.Panel().GetUpgradeSlot(WeaponPartType::LAUNCHER), nullptr);
}

TEST(WeaponUpgradePanel, InEvolveModeOnlyTheEvolveSlotShowsAndItsBubbleHeadsForTheProgress) {
  UpgradeLevel level(40);
  level.Data().tempEvolvePrice = 80;
  level.Data().purchaseEvolveProgress = 20;
  // The mode is chosen before Open, since it decides which slots the opening shows.
  level.Panel().SetOpeningMode(UpgradeScreenMode::EvolveOnly);
  level.Open();
  EXPECT_TRUE(level.Panel().isEvolveMode());
  // The part slots are still in the panel's list in this mode; they are only inactive.
  for (const auto& slot : level.Panel().currentUpgradeSlots()) EXPECT_FALSE(slot->Object().ActiveSelf());
  UI::Upgrade::EvolveSlotUI& evolve = *level.Panel().GetEvolveSlot();
  level.Run(0.1f);
  const float midway = evolve.progressUI->fillImage->fillAmount;
  EXPECT_GT(midway, 0.0f);
  // The target is 20 of 80, or 0.25. After 0.1 s the fill must be on its way, and the 0.3 s that
  // follow are more than it needs to arrive.
  EXPECT_LT(midway, 0.25f) << "the fill moves at one unit a second";
  level.Run(0.3f);
  EXPECT_FLOAT_EQ(evolve.progressUI->fillImage->fillAmount, 0.25f);

  // Held, spending waits an eighth of a second, then takes up to five coins a step.
  UpgradeLevel::Press(*evolve.holdButton);
  EXPECT_TRUE(evolve.isExpanded());
  const double pressed = level.Now();
  while (level.Data().currency == 40) level.Frame();
  EXPECT_GT(level.Now() - pressed, 0.125);
  // Two frames of slack, because the wait is only noticed on a frame and the loop above sees the
  // money change after that frame has run.
  EXPECT_LT(level.Now() - pressed, 0.125 + 2 * kFrame);
  // The first step takes the full five coins: 40 less 5.
  EXPECT_EQ(level.Data().currency, 35);
}

}  // namespace
}  // namespace game::test
