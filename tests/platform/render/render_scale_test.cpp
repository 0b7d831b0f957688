/*
 * Feeds made-up frame times into the automatic render scale and checks how it reacts, without
 * drawing anything. Slow frames lower the scale towards a floor and frames at full rate raise it
 * again, while a raise that proves too costly is taken back. A fixed scale overrides all of this
 * until it is cleared. The scale learns about time only through Update, so each test fully
 * controls the clock.
 */
#include "platform/render/render_scale.h"

#include <gtest/gtest.h>

namespace {

constexpr int kRate = 60;
constexpr float kFrame = 1.0f / kRate;

// Runs `seconds` of frames each taking `frameSeconds`.
void Frames(rs::RenderScale& scale, float seconds, float frameSeconds) {
  // The number of updates depends on the frame time: one second at twice kFrame is about 30
  // updates, not 60.
  for (float t = 0.0f; t < seconds; t += frameSeconds) scale.Update(frameSeconds, kRate);
}

TEST(RenderScale, SlowFramesStepTheSceneDownToHalfAndFullRateBringsItBack) {
  rs::RenderScale scale;
  EXPECT_TRUE(scale.IsAutomatic());
  EXPECT_FLOAT_EQ(scale.Scale(), 1.0f);
  Frames(scale, 1.0f, 2.0f * kFrame);  // 30 fps
  EXPECT_LT(scale.Scale(), 1.0f);
  Frames(scale, 20.0f, 2.0f * kFrame);
  EXPECT_FLOAT_EQ(scale.Scale(), rs::RenderScale::kMin);  // never below
  Frames(scale, 60.0f, kFrame);
  EXPECT_FLOAT_EQ(scale.Scale(), 1.0f);
}

TEST(RenderScale, AStepUpThatCostsTheRateIsUndoneAndTheNextWaitsLonger) {
  rs::RenderScale scale;
  // About 18 slow frames are enough for at least one step down, which the assertion below requires
  // before `held` can serve as the sustainable level.
  Frames(scale, 0.6f, 2.0f * kFrame);
  const float held = scale.Scale();
  ASSERT_LT(held, 1.0f);
  // Full rate at this scale, too slow one step finer: the game settles on `held`.
  auto frame = [&] { return scale.Scale() > held + 1e-3f ? 1.5f * kFrame : kFrame; };
  int raises = 0;
  float last = scale.Scale();
  // An hour's worth of seconds is not needed: 3600 updates cover about a minute. At least two
  // raises show that it keeps trying, and at most six show that the waits between tries grow.
  for (int i = 0; i < 60 * 60; ++i) {
    scale.Update(frame(), kRate);
    if (scale.Scale() > last) ++raises;
    last = scale.Scale();
  }
  EXPECT_FLOAT_EQ(scale.Scale(), held);
  EXPECT_GE(raises, 2);
  EXPECT_LE(raises, 6);  // each try waits twice as long as the one before
}

TEST(RenderScale, AFixedScaleWinsAndIsClampedUntilAutomaticAgain) {
  struct Case {
    float asked;
    float used;
  };
  for (const Case c : {Case{0.7f, 0.7f}, Case{0.1f, rs::RenderScale::kMin}, Case{2.0f, 1.0f}}) {
    rs::RenderScale scale;
    scale.SetFixed(c.asked);
    // Frames at a third of the rate would drive an automatic scale down, so an unchanged result
    // shows that timing is ignored while a scale is fixed.
    Frames(scale, 5.0f, 3.0f * kFrame);
    EXPECT_FALSE(scale.IsAutomatic());
    EXPECT_FLOAT_EQ(scale.Scale(), c.used) << c.asked;
  }
  rs::RenderScale scale;
  scale.SetFixed(0.6f);
  // Clearing the fixed value restarts from full scale instead of carrying on from 0.6.
  scale.SetFixed(std::nullopt);
  EXPECT_TRUE(scale.IsAutomatic());
  EXPECT_FLOAT_EQ(scale.Scale(), 1.0f);
}

TEST(RenderScale, TheHistoryKeepsTheLatestFrameTimesOldestFirst) {
  rs::RenderScale scale;
  // Each frame time is its own index. Five updates more than the ring holds overwrite the values 0
  // to 4, leaving 5 as the oldest and kHistory + 4 as the newest, one slot before the start after
  // wrapping.
  for (size_t i = 0; i < rs::RenderScale::kHistory + 5; ++i) scale.Update(static_cast<float>(i), kRate);
  const auto& h = scale.History();
  EXPECT_FLOAT_EQ(h[scale.HistoryStart()], 5.0f);
  EXPECT_FLOAT_EQ(h[(scale.HistoryStart() + rs::RenderScale::kHistory - 1) % rs::RenderScale::kHistory],
                  static_cast<float>(rs::RenderScale::kHistory + 4));
}

}  // namespace
