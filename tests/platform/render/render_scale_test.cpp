#include "platform/render/render_scale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

constexpr int kRate = 60;
constexpr float kFrame = 1.0f / kRate;

// Runs `seconds` of frames each taking `frameSeconds`.
void Frames(rs::RenderScale& scale, float seconds, float frameSeconds) {
  for (float t = 0.0f; t < seconds; t += frameSeconds) scale.Update(frameSeconds, kRate);
}

TEST(RenderScale, SlowFramesStepTheFrameDownToTheLowestBoundAndFullRateBringsItBack) {
  rs::RenderScale scale;
  EXPECT_TRUE(scale.IsAutomatic());
  EXPECT_FLOAT_EQ(scale.Scale(), 1.0f);
  Frames(scale, 1.0f, 2.0f * kFrame);  // 30 fps
  EXPECT_LT(scale.Scale(), 1.0f);
  Frames(scale, 20.0f, 2.0f * kFrame);
  EXPECT_FLOAT_EQ(scale.Scale(), scale.Settings().lowest);  // never below
  Frames(scale, 60.0f, kFrame);
  EXPECT_FLOAT_EQ(scale.Scale(), 1.0f);
}

TEST(RenderScale, AStepUpThatCostsTheRateIsUndoneAndTheNextWaitsLonger) {
  rs::RenderScale scale;
  Frames(scale, 0.6f, 2.0f * kFrame);
  const float held = scale.Scale();
  ASSERT_LT(held, 1.0f);
  // Full rate at this scale, too slow one step finer: the game settles on `held`.
  auto frame = [&] { return scale.Scale() > held + 1e-3f ? 1.5f * kFrame : kFrame; };
  int raises = 0;
  float last = scale.Scale();
  for (int i = 0; i < 60 * 60; ++i) {
    scale.Update(frame(), kRate);
    if (scale.Scale() > last) ++raises;
    last = scale.Scale();
  }
  EXPECT_FLOAT_EQ(scale.Scale(), held);
  EXPECT_GE(raises, 2);
  EXPECT_LE(raises, 6);  // each try waits twice as long as the one before
}

// A frame whose cost grows with the pixels drawn, as a software rasteriser's does: `full` at the
// full size, and a fixed cost besides. Frames are whole periods of the display, as with vsync.
float PixelBoundFrame(float scale, float full, float fixed) {
  const float work = fixed + full * scale * scale;
  return std::ceil(work / kFrame - 1e-3f) * kFrame;
}

TEST(RenderScale, UnderAPixelBoundLoadItSettlesInFixedStepsWithoutSwinging) {
  rs::RenderScale scale;
  float last = scale.Scale();
  int changes = 0, framesAway = 0;
  constexpr int kFrames = 60 * 300;  // five minutes
  constexpr int kSettling = 60 * 10;
  // Holds the rate at the finest scale that fits a period (4 * 0.4^2 = 0.64 of it; 0.5 needs 1.12).
  constexpr float kSettled = 0.4f;
  for (int i = 0; i < kFrames; ++i) {
    scale.Update(PixelBoundFrame(scale.Scale(), 4.0f * kFrame, 0.002f), kRate);
    const float now = scale.Scale();
    if (now != last) {
      ++changes;
      // Every move is one step on the grid.
      EXPECT_NEAR(std::abs(now - last), rs::RenderScale::kStep, 1e-4f) << last << " -> " << now;
    }
    if (i >= kSettling && std::abs(now - kSettled) > 1e-4f) ++framesAway;
    last = now;
  }
  // Now and then one step finer is tried, for a moment, and less often each time it fails.
  EXPECT_LT(framesAway, (kFrames - kSettling) / 50);
  EXPECT_LE(changes, 6 + 2 * 15);
}

TEST(RenderScale, FramesBetweenSlowAndFastHoldTheScaleWhereItIs) {
  rs::RenderScale scale;
  Frames(scale, 3.0f, 2.0f * kFrame);
  const float held = scale.Scale();
  ASSERT_LT(held, 1.0f);
  ASSERT_GT(held, scale.Settings().lowest);
  Frames(scale, 30.0f, 1.1f * kFrame);  // a little over the target: no reason to move either way
  EXPECT_FLOAT_EQ(scale.Scale(), held);
}

TEST(RenderScale, TheTargetIsTheFrameRatesPeriodUnlessSet) {
  struct Case {
    float targetMs;
    float frameMs;
    bool lowers;
  };
  for (const Case c : {Case{0.0f, 20.0f, true}, Case{25.0f, 20.0f, false}, Case{25.0f, 33.3f, true},
                       Case{0.0f, 16.0f, false}}) {
    rs::RenderScale scale;
    scale.SetSettings({.targetMs = c.targetMs});
    Frames(scale, 3.0f, c.frameMs / 1000.0f);
    EXPECT_EQ(scale.Scale() < 1.0f, c.lowers) << c.targetMs << " ms target, " << c.frameMs << " ms frames";
  }
}

TEST(RenderScale, BoundsAreOrderedAndClampedAndHoldTheScale) {
  rs::RenderScale scale;
  scale.SetSettings({.lowest = 0.9f, .highest = 0.6f});
  EXPECT_FLOAT_EQ(scale.Settings().lowest, 0.6f);
  EXPECT_FLOAT_EQ(scale.Settings().highest, 0.9f);
  EXPECT_FLOAT_EQ(scale.Scale(), 0.9f);  // brought inside at once
  Frames(scale, 20.0f, 3.0f * kFrame);
  EXPECT_FLOAT_EQ(scale.Scale(), 0.6f);
  Frames(scale, 120.0f, kFrame);
  EXPECT_FLOAT_EQ(scale.Scale(), 0.9f);

  scale.SetSettings({.targetMs = -5.0f, .lowest = 0.0f, .highest = 3.0f, .hudPixelRatio = -1.0f});
  EXPECT_FLOAT_EQ(scale.Settings().targetMs, 0.0f);
  EXPECT_FLOAT_EQ(scale.Settings().lowest, rs::RenderScale::kLowestBound);
  EXPECT_FLOAT_EQ(scale.Settings().highest, 1.0f);
  EXPECT_FLOAT_EQ(scale.Settings().hudPixelRatio, 0.0f);
}

TEST(RenderScale, TheHudKeepsItsFloorInPixelsPerPointAndOnlyTheSceneGoesBelow) {
  struct Case {
    float scale;
    float pixelRatio;
    float hudPixelRatio;
    rs::FrameResolution drawn;
  };
  for (const Case c : {
           Case{1.0f, 3.0f, 1.0f, {1.0f, 1.0f}},
           Case{0.5f, 3.0f, 1.0f, {0.5f, 0.5f}},        // 1.5 pixels a point: all of it lower
           Case{0.3f, 3.0f, 1.0f, {1.0f / 3.0f, 0.3f}},  // the HUD stops at one pixel a point
           Case{0.5f, 2.0f, 1.0f, {0.5f, 0.5f}},
           Case{0.5f, 1.0f, 1.0f, {1.0f, 0.5f}},  // a plain screen keeps its HUD whole
           Case{0.5f, 1.0f, 0.0f, {0.5f, 0.5f}},  // no floor
           Case{0.5f, 0.0f, 1.0f, {0.5f, 0.5f}},  // no ratio known
       }) {
    rs::RenderScale scale;
    scale.SetSettings({.lowest = c.scale, .highest = c.scale, .hudPixelRatio = c.hudPixelRatio});
    const rs::FrameResolution drawn = scale.ResolutionFor(c.pixelRatio);
    EXPECT_FLOAT_EQ(drawn.frame, c.drawn.frame) << c.scale << " at ratio " << c.pixelRatio;
    EXPECT_FLOAT_EQ(drawn.scene, c.drawn.scene) << c.scale << " at ratio " << c.pixelRatio;
  }
}

TEST(RenderScale, AFixedScaleWinsForTheWholeFrameAndIsClampedUntilAutomaticAgain) {
  struct Case {
    float asked;
    float used;
  };
  for (const Case c : {Case{0.7f, 0.7f}, Case{0.01f, rs::RenderScale::kLowestBound}, Case{2.0f, 1.0f}}) {
    rs::RenderScale scale;
    scale.SetFixed(c.asked);
    Frames(scale, 5.0f, 3.0f * kFrame);
    EXPECT_FALSE(scale.IsAutomatic());
    EXPECT_FLOAT_EQ(scale.Scale(), c.used) << c.asked;
    // The HUD too, at any pixel ratio: a fixed scale is for seeing a resolution whole.
    EXPECT_EQ(scale.ResolutionFor(1.0f), (rs::FrameResolution{c.used, c.used})) << c.asked;
  }
  rs::RenderScale scale;
  scale.SetFixed(0.6f);
  scale.SetFixed(std::nullopt);
  EXPECT_TRUE(scale.IsAutomatic());
  EXPECT_FLOAT_EQ(scale.Scale(), 1.0f);
}

TEST(RenderScale, TheHistoryKeepsTheLatestFrameTimesOldestFirst) {
  rs::RenderScale scale;
  for (size_t i = 0; i < rs::RenderScale::kHistory + 5; ++i) scale.Update(static_cast<float>(i), kRate);
  const auto& h = scale.History();
  EXPECT_FLOAT_EQ(h[scale.HistoryStart()], 5.0f);
  EXPECT_FLOAT_EQ(h[(scale.HistoryStart() + rs::RenderScale::kHistory - 1) % rs::RenderScale::kHistory],
                  static_cast<float>(rs::RenderScale::kHistory + 4));
}

}  // namespace
