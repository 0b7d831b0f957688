/*
 * Drives Haptics with a recording device in place of real hardware and compares the rumbles
 * requested with the impacts counted. Switching haptics off stops both, while a missing device
 * stops just the rumble.
 */
#include <gtest/gtest.h>

#include "platform/haptics/haptics.h"

#include <vector>

namespace rs {
namespace {

struct FakeRumble : RumbleDevice {
  struct Call {
    float strength;
    uint32_t milliseconds;
  };
  // Haptics takes ownership of the device, so the record lives in the test's own vector. That
  // vector must outlive the device, which is why it is declared before the Haptics object.
  std::vector<Call>* calls;
  explicit FakeRumble(std::vector<Call>& c) : calls(&c) {}
  void Rumble(float strength, uint32_t milliseconds) override { calls->push_back({strength, milliseconds}); }
};

TEST(Haptics, TheSwitchDecidesWhetherAnImpactIsPlayedAndCounted) {
  std::vector<FakeRumble::Call> calls;
  Haptics haptics(std::make_unique<FakeRumble>(calls));
  EXPECT_TRUE(haptics.HapticsEnabled());

  haptics.MediumImpact();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_FLOAT_EQ(calls[0].strength, Haptics::kMediumStrength);
  EXPECT_EQ(calls[0].milliseconds, Haptics::kMediumMilliseconds);
  EXPECT_EQ(haptics.ImpactCount(), 1u);

  haptics.SetHapticsEnabled(false);
  haptics.MediumImpact();
  haptics.MediumImpact();
  EXPECT_EQ(calls.size(), 1u);  // no rumble requested while off
  EXPECT_EQ(haptics.ImpactCount(), 1u);

  haptics.SetHapticsEnabled(true);
  haptics.MediumImpact();
  EXPECT_EQ(calls.size(), 2u);
  EXPECT_EQ(haptics.ImpactCount(), 2u);
}

TEST(Haptics, WithoutADeviceImpactsAreStillCounted) {
  Haptics haptics;
  EXPECT_FALSE(haptics.HasDevice());
  haptics.MediumImpact();
  haptics.MediumImpact();
  EXPECT_EQ(haptics.ImpactCount(), 2u);
}

}  // namespace
}  // namespace rs
