#include "platform/render/render_scale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

constexpr int kRate = 60;
constexpr float kFrame = 1.0f / kRate;

// Runs `seconds` of frames each taking `frameSeconds`, on a screen of `ratio` pixels a point.
void Frames(rs::RenderScale& scale, float seconds, float frameSeconds, float ratio = 1.0f) {
  for (float t = 0.0f; t < seconds; t += frameSeconds) scale.Update(frameSeconds, kRate, ratio);
}

TEST(RenderScale, SlowFramesStepDownToTheLowestBoundAndFullRateBringsTheScreenBack) {
  rs::RenderScale scale;
  EXPECT_TRUE(scale.IsAutomatic());
  EXPECT_EQ(scale.ResolutionFor(2.0f), (rs::FrameResolution{1.0f, 1.0f}));
  Frames(scale, 1.0f, 2.0f * kFrame, 2.0f);  // 30 fps
  EXPECT_LT(scale.PixelRatio(), 2.0f);
  Frames(scale, 20.0f, 2.0f * kFrame, 2.0f);
  EXPECT_FLOAT_EQ(scale.PixelRatio(), scale.Limits().lowest);  // never below
  Frames(scale, 90.0f, kFrame, 2.0f);
  EXPECT_FLOAT_EQ(scale.PixelRatio(), 2.0f);  // and never finer than the screen
  EXPECT_EQ(scale.ResolutionFor(2.0f), (rs::FrameResolution{1.0f, 1.0f}));
}

TEST(RenderScale, AStepUpThatCostsTheRateIsUndoneAndTheNextWaitsLonger) {
  rs::RenderScale scale;
  Frames(scale, 0.6f, 2.0f * kFrame);
  const float held = scale.PixelRatio();
  ASSERT_LT(held, 1.0f);
  // Full rate at this level, too slow one step finer: the game settles on `held`.
  auto frame = [&] { return scale.PixelRatio() > held + 1e-3f ? 1.5f * kFrame : kFrame; };
  int raises = 0;
  float last = scale.PixelRatio();
  for (int i = 0; i < 60 * 60; ++i) {
    scale.Update(frame(), kRate, 1.0f);
    if (scale.PixelRatio() > last) ++raises;
    last = scale.PixelRatio();
  }
  EXPECT_FLOAT_EQ(scale.PixelRatio(), held);
  EXPECT_GE(raises, 2);
  EXPECT_LE(raises, 6);  // each try waits twice as long as the one before
}

// A frame whose cost grows with the pixels drawn, as a software rasteriser's does: `full` at the
// screen's full size, and a fixed cost besides. Frames are whole periods of the display, as
// with vsync.
float PixelBoundFrame(const rs::FrameResolution& drawn, float full, float fixed) {
  const float work = fixed + full * drawn.scene * drawn.scene;
  return std::ceil(work / kFrame - 1e-3f) * kFrame;
}

TEST(RenderScale, UnderAPixelBoundLoadItSettlesInFixedStepsWithoutSwinging) {
  constexpr float kRatio = 2.0f;
  rs::RenderScale scale;
  scale.SetLimits({.hudPixelRatio = 0.0f});
  float last = kRatio;
  int changes = 0, framesAway = 0;
  constexpr int kFrames = 60 * 300;  // five minutes
  constexpr int kSettling = 60 * 10;
  // Four periods at the full size: a period holds a share of 0.42 (0.71 of it), not 0.5 (1.0 and
  // the fixed cost); that is 2^(-1/4) pixels a point.
  const float settled = 1.0f / rs::RenderScale::kStep;
  for (int i = 0; i < kFrames; ++i) {
    scale.Update(PixelBoundFrame(scale.ResolutionFor(kRatio), 4.0f * kFrame, 0.002f), kRate, kRatio);
    const float now = scale.PixelRatio();
    if (now != last) {
      ++changes;
      // Every move is one step of the grid.
      const float step = now > last ? now / last : last / now;
      EXPECT_NEAR(step, rs::RenderScale::kStep, 1e-4f) << last << " -> " << now;
    }
    if (i >= kSettling && std::abs(now - settled) > 1e-4f) ++framesAway;
    last = now;
  }
  EXPECT_NEAR(scale.PixelRatio(), settled, 1e-4f);
  // Now and then one step finer is tried, for a moment, and less often each time it fails.
  EXPECT_LT(framesAway, (kFrames - kSettling) / 50);
  EXPECT_LE(changes, 5 + 2 * 15);
}

TEST(RenderScale, FramesBetweenSlowAndFastHoldTheLevelWhereItIs) {
  rs::RenderScale scale;
  Frames(scale, 3.0f, 2.0f * kFrame, 3.0f);
  const float held = scale.PixelRatio();
  ASSERT_LT(held, 3.0f);
  ASSERT_GT(held, scale.Limits().lowest);
  Frames(scale, 30.0f, 1.1f * kFrame, 3.0f);  // a little over the target: no reason to move either way
  EXPECT_FLOAT_EQ(scale.PixelRatio(), held);
}

TEST(RenderScale, OneLongFrameMovesNothingAndARunOfThemDoes) {
  rs::RenderScale scale;
  Frames(scale, 1.0f, kFrame, 2.0f);
  for (int hitch = 0; hitch < 5; ++hitch) {  // a scene loading now and then
    scale.Update(0.5f, kRate, 2.0f);
    Frames(scale, 1.0f, kFrame, 2.0f);
  }
  EXPECT_FLOAT_EQ(scale.PixelRatio(), 2.0f);
  scale.Update(0.1f, kRate, 2.0f);
  scale.Update(0.1f, kRate, 2.0f);
  EXPECT_LT(scale.PixelRatio(), 2.0f);
}

TEST(RenderScale, TheTargetIsTheFrameRatesPeriodUnlessSet) {
  struct Case {
    float targetMs;
    float frameMs;
    bool lowers;
  };
  for (const Case c :
       {Case{0.0f, 20.0f, true}, Case{25.0f, 20.0f, false}, Case{25.0f, 33.3f, true}, Case{0.0f, 16.0f, false}}) {
    rs::RenderScale scale;
    scale.SetLimits({.targetMs = c.targetMs});
    Frames(scale, 3.0f, c.frameMs / 1000.0f);
    EXPECT_EQ(scale.PixelRatio() < 1.0f, c.lowers) << c.targetMs << " ms target, " << c.frameMs << " ms frames";
  }
}

TEST(RenderScale, BoundsAreOrderedAndClampedAndHoldTheLevel) {
  rs::RenderScale scale;
  scale.SetLimits({.lowest = 1.5f, .highest = 0.75f});
  EXPECT_FLOAT_EQ(scale.Limits().lowest, 0.75f);
  EXPECT_FLOAT_EQ(scale.Limits().highest, 1.5f);
  EXPECT_FLOAT_EQ(scale.PixelRatio(), 1.5f);  // brought inside at once
  Frames(scale, 20.0f, 3.0f * kFrame, 3.0f);
  EXPECT_FLOAT_EQ(scale.PixelRatio(), 0.75f);
  Frames(scale, 120.0f, kFrame, 3.0f);
  EXPECT_FLOAT_EQ(scale.PixelRatio(), 1.5f);
  EXPECT_EQ(scale.ResolutionFor(3.0f), (rs::FrameResolution{0.5f, 0.5f})) << "a dense screen stops at the highest";

  scale.SetLimits({.targetMs = -5.0f, .lowest = 0.0f, .highest = 30.0f, .hudPixelRatio = -1.0f});
  EXPECT_FLOAT_EQ(scale.Limits().targetMs, 0.0f);
  EXPECT_FLOAT_EQ(scale.Limits().lowest, rs::RenderScale::kLowestBound);
  EXPECT_FLOAT_EQ(scale.Limits().highest, rs::RenderScale::kHighestBound);
  EXPECT_FLOAT_EQ(scale.Limits().hudPixelRatio, 0.0f);
}

// A level is pixels per point: on any screen it fills as many pixels, and the HUD keeps its own
// floor, below which only the scene goes.
TEST(RenderScale, ALevelDrawsAlikeOnEveryScreenAndTheHudKeepsItsFloor) {
  struct Case {
    float level;
    float pixelRatio;
    float hudPixelRatio;
    rs::FrameResolution drawn;
  };
  for (const Case c : {
           Case{3.0f, 3.0f, 1.0f, {1.0f, 1.0f}}, Case{1.5f, 3.0f, 1.0f, {0.5f, 0.5f}},
           Case{1.5f, 2.0f, 1.0f, {0.75f, 0.75f}}, Case{1.5f, 1.0f, 1.0f, {1.0f, 1.0f}},  // never finer than the screen
           Case{0.75f, 3.0f, 1.0f, {1.0f / 3.0f, 0.25f}},  // the HUD stops at a pixel a point
           Case{0.75f, 1.0f, 1.0f, {1.0f, 0.75f}},         // a plain screen keeps its HUD whole
           Case{0.75f, 1.0f, 0.0f, {0.75f, 0.75f}},        // no floor
           Case{0.75f, 0.0f, 1.0f, {1.0f, 0.75f}},         // no ratio known: a plain screen
       }) {
    rs::RenderScale scale;
    scale.SetLimits({.lowest = c.level, .highest = c.level, .hudPixelRatio = c.hudPixelRatio});
    const rs::FrameResolution drawn = scale.ResolutionFor(c.pixelRatio);
    EXPECT_FLOAT_EQ(drawn.frame, c.drawn.frame) << c.level << " at ratio " << c.pixelRatio;
    EXPECT_FLOAT_EQ(drawn.scene, c.drawn.scene) << c.level << " at ratio " << c.pixelRatio;
  }
}

TEST(RenderScale, ALevelCarriesOverWhenTheScreensRatioChanges) {
  rs::RenderScale scale;
  Frames(scale, 20.0f, 2.0f * kFrame, 3.0f);
  ASSERT_FLOAT_EQ(scale.PixelRatio(), scale.Limits().lowest);
  Frames(scale, 1.0f, kFrame, 1.0f);  // the same level: as few pixels on the plain screen
  EXPECT_EQ(scale.ResolutionFor(1.0f), (rs::FrameResolution{1.0f, scale.Limits().lowest}));
  Frames(scale, 90.0f, kFrame, 1.0f);
  EXPECT_FLOAT_EQ(scale.PixelRatio(), 1.0f);
  // Back on the dense one, at that plain screen's pixels.
  EXPECT_EQ(scale.ResolutionFor(3.0f), (rs::FrameResolution{1.0f / 3.0f, 1.0f / 3.0f}));
}

TEST(RenderScale, AFixedShareWinsForTheWholeFrameAndIsClampedUntilAutomaticAgain) {
  struct Case {
    float asked;
    float used;
  };
  for (const Case c : {Case{0.7f, 0.7f}, Case{0.01f, rs::RenderScale::kLowestFixedShare}, Case{2.0f, 1.0f}}) {
    rs::RenderScale scale;
    scale.SetFixed(c.asked);
    Frames(scale, 5.0f, 3.0f * kFrame);
    EXPECT_FALSE(scale.IsAutomatic());
    // The HUD too, at any pixel ratio: a fixed share is for seeing a resolution whole.
    EXPECT_EQ(scale.ResolutionFor(1.0f), (rs::FrameResolution{c.used, c.used})) << c.asked;
    EXPECT_EQ(scale.ResolutionFor(3.0f), (rs::FrameResolution{c.used, c.used})) << c.asked;
  }
  rs::RenderScale scale;
  scale.SetFixed(0.6f);
  scale.SetFixed(std::nullopt);
  EXPECT_TRUE(scale.IsAutomatic());
  EXPECT_EQ(scale.ResolutionFor(2.0f), (rs::FrameResolution{1.0f, 1.0f}));
}

TEST(RenderScale, TheHistoryKeepsTheLatestFrameTimesOldestFirst) {
  rs::RenderScale scale;
  for (size_t i = 0; i < rs::RenderScale::kHistory + 5; ++i) scale.Update(static_cast<float>(i), kRate, 1.0f);
  const auto& h = scale.History();
  EXPECT_FLOAT_EQ(h[scale.HistoryStart()], 5.0f);
  EXPECT_FLOAT_EQ(h[(scale.HistoryStart() + rs::RenderScale::kHistory - 1) % rs::RenderScale::kHistory],
                  static_cast<float>(rs::RenderScale::kHistory + 4));
}

}  // namespace
