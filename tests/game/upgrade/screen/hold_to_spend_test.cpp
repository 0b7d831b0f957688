// What a hold on the upgrade screen shows and pours: a hold with no money moves no coin and
// ticks nothing, the other slots dim while one is held, an evolve hold moves its bubble at each
// step and starts its pace over when released.
#include "upgrade_level.h"

#include "game/content/sound/sound_names.h"
#include "game/upgrade/screen/progress_ui.h"
#include "platform/audio/audio_system.h"

namespace game::test {
namespace {

using UI::Upgrade::UpgradeSlotUI;

TEST(HoldToSpend, AHoldWithNoMoneyFliesNoCoinAndTicksNothing) {
  UpgradeLevel level(0);
  level.Open();
  const auto& audio = *level.world.FindSystem<rs::audio::AudioSystem>();
  const uint64_t haptics = level.Haptics();
  int arrived = 0;
  level.Flights().OnTransferCompletedEvent.Subscribe(&level, &arrived, [&arrived] { ++arrived; });
  UpgradeSlotUI& slot = level.Slot(WeaponPartType::MUZZLE);
  level.Press(slot);
  for (int f = 0; f < 60 * 3; ++f) {
    level.Frame();
    ASSERT_EQ(level.Flights().activeCount(), 0u) << "frame " << f;
  }
  EXPECT_TRUE(slot.isExpanded()) << "the hold ran all along";
  EXPECT_EQ(arrived, 0);
  EXPECT_EQ(audio.PlayCount(sound::kSpendTick), 0u);
  EXPECT_EQ(level.Haptics(), haptics);
  level.Release(slot);
}

TEST(HoldToSpend, TheOtherSlotsDimWhileOneIsHeld) {
  UpgradeLevel level(50);
  level.Open();
  for (WeaponPartType held : kUpgradeableParts) {
    SCOPED_TRACE(EnumName(held));
    level.Press(level.Slot(held));
    level.Frame();
    for (WeaponPartType type : kUpgradeableParts)
      EXPECT_FLOAT_EQ(level.Slot(type).canvasGroup->alpha, type == held ? 1.0f : 0.5f) << EnumName(type);
    level.Release(level.Slot(held));
    level.Frame();
    for (WeaponPartType type : kUpgradeableParts) EXPECT_FLOAT_EQ(level.Slot(type).canvasGroup->alpha, 1.0f);
  }
}

struct EvolveHold {
  explicit EvolveHold(int32_t price) : level(price) {
    level.Data().tempEvolvePrice = price;
    level.Panel().SetOpeningMode(UpgradeScreenMode::EvolveOnly);
    level.Open();
    level.Run(0.5f);
  }
  UI::Upgrade::EvolveSlotUI& Slot() { return *level.Panel().GetEvolveSlot(); }
  void Press() { UpgradeLevel::Press(*Slot().holdButton); }
  void Release() { UpgradeLevel::Release(*Slot().holdButton); }
  // Runs the held slot until `steps` steps have moved money; `lastStep` is the last one's coins.
  void RunSteps(int steps) {
    for (int f = 0, taken = 0; f < 60 * 5 && taken < steps; ++f) {
      const int32_t before = level.Data().currency;
      level.Frame();
      lastStep = before - level.Data().currency;
      if (lastStep > 0) ++taken;
    }
  }
  // The coins moved in `seconds` of frames.
  int32_t Poured(float seconds) {
    const int32_t before = level.Data().currency;
    level.Run(seconds);
    return before - level.Data().currency;
  }

  UpgradeLevel level;
  int32_t lastStep = 0;
};

// The bubble heads for the paid fraction that each step reports (the fraction before the step).
TEST(HoldToSpend, EachEvolveStepMovesTheEvolveBubble) {
  EvolveHold hold(400);
  for (int steps : {1, 4, 9}) {
    SCOPED_TRACE(steps);
    hold.Press();
    hold.RunSteps(steps);
    ASSERT_GT(hold.lastStep, 0) << "released right after a step";
    hold.Release();
    hold.level.Run(0.5f);
    const float reported = static_cast<float>(hold.level.Data().purchaseEvolveProgress - hold.lastStep) / 400.0f;
    EXPECT_NEAR(hold.Slot().progressUI->fillImage->fillAmount, reported, 1e-4f);
  }
}

// At this price the plain pace, not the price's share, sets the first second of a hold.
TEST(HoldToSpend, ReleasingTheEvolveSlotStartsItsPaceOver) {
  EvolveHold hold(1000);
  hold.Press();
  const int32_t first = hold.Poured(0.75f);
  ASSERT_GT(first, 0);
  hold.level.Run(0.75f);  // the hold runs on and speeds up
  hold.Release();
  hold.level.Run(0.5f);
  hold.Press();
  EXPECT_EQ(hold.Poured(0.75f), first) << "the new hold pours as slowly as the first one began";
  hold.Release();
}

}  // namespace
}  // namespace game::test
