#include "platform/audio/music.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/sample_peak.h"

namespace rs::audio {
namespace {

constexpr int kRate = 8000;

using test::Peak;

ToneLayer Pluck(float duration) {
  return {Wave::Sine, 0.0f, duration, 0.001f, 2.0f, {440.0f, 440.0f}, {0.0f, 0.0f}, 0.5f};
}

// 120 beats a minute, 2 steps a beat: a step is 0.25 s, 2000 samples at 8 kHz.
TEST(Music, ALoopIsAsLongAsItsLongestTrackAndShortTracksRepeat) {
  MusicRecipe recipe{120.0f, 2, {}};
  recipe.tracks.push_back({Pluck(0.1f), {220.0f, std::nullopt, std::nullopt, std::nullopt}});
  recipe.tracks.push_back({Pluck(0.1f), {std::nullopt, 0.0f}});  // every other step, the instrument's own pitch
  ASSERT_EQ(LoopSteps(recipe), 4);
  const std::vector<float> loop = SynthesizeLoop(recipe, kRate);
  ASSERT_EQ(loop.size(), 8000u);
  for (size_t step : {0u, 1u, 3u}) EXPECT_GT(Peak(loop, step * 2000, step * 2000 + 800), 0.1f) << step;
  EXPECT_EQ(Peak(loop, 2000 * 2, 2000 * 3), 0.0f) << "step 2 rests on both tracks";
  EXPECT_EQ(Peak(loop, 900, 2000), 0.0f) << "a note lasts its instrument's duration";
  EXPECT_EQ(loop, SynthesizeLoop(recipe, kRate));
}

TEST(Music, ANoteRingingPastTheEndSoundsOnAtTheStart) {
  MusicRecipe recipe{120.0f, 2, {}};
  recipe.tracks.push_back({Pluck(0.4f), {std::nullopt, std::nullopt, std::nullopt, 330.0f}});
  const std::vector<float> loop = SynthesizeLoop(recipe, kRate);
  ASSERT_EQ(loop.size(), 8000u);
  EXPECT_GT(Peak(loop, 0, 1000), 0.05f) << "the last step's note carries over the join";
  EXPECT_EQ(Peak(loop, 1300, 6000), 0.0f);
}

TEST(Music, ANoteKeepsItsInstrumentsSweepAsARatio) {
  // A drop of an octave over the note: played at 200 Hz it ends near 100 Hz. Counting the
  // upward zero crossings in the first and last fifth tells the pitch.
  ToneLayer drop{Wave::Sine, 0.0f, 0.5f, 0.0f, 0.0f, {800.0f, 400.0f}, {0.0f, 0.0f}, 0.8f};
  MusicRecipe recipe{120.0f, 1, {{drop, {200.0f}}}};
  const std::vector<float> loop = SynthesizeLoop(recipe, kRate);
  auto crossings = [&](size_t from, size_t to) {
    int n = 0;
    for (size_t i = from + 1; i < to; ++i) n += loop[i - 1] < 0.0f && loop[i] >= 0.0f;
    return n;
  };
  EXPECT_NEAR(crossings(0, 800), 0.1 * 190, 3);      // ~190 Hz over the first 0.1 s
  EXPECT_NEAR(crossings(3200, 4000), 0.1 * 105, 3);  // ~105 Hz over the last
}

TEST(Music, NoTracksOrNoTempoMakeNoLoop) {
  EXPECT_TRUE(SynthesizeLoop({120.0f, 4, {}}, kRate).empty());
  EXPECT_TRUE(SynthesizeLoop({0.0f, 4, {{Pluck(0.1f), {440.0f}}}}, kRate).empty());
}

}  // namespace
}  // namespace rs::audio
