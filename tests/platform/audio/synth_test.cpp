/*
 * Renders short sound recipes at a low sample rate and checks the samples: their number, peaks,
 * silent stretches, range and steepest step. Each recipe is a list of layers that Synthesize sums
 * into one mono buffer, so a test can tell from the sample positions which layer is sounding.
 */
#include "platform/audio/synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace rs::audio {
namespace {

constexpr int kRate = 8000;

float Peak(const std::vector<float>& s, size_t from, size_t to) {
  float peak = 0.0f;
  // The end is clipped to the buffer; a range that holds no samples gives 0.
  for (size_t i = from; i < std::min(to, s.size()); ++i) peak = std::max(peak, std::abs(s[i]));
  return peak;
}

TEST(Synth, EveryWaveSoundsForItsLayerAndIsTheSameEveryTime) {
  for (Wave wave : {Wave::Sine, Wave::Square, Wave::Saw, Wave::Triangle, Wave::Noise}) {
    SoundRecipe recipe;
    recipe.layers.push_back({wave, 0.0f, 0.1f, 0.001f, 1.0f, {300.0f, 150.0f}, {0.0f, 0.0f}, 0.8f});
    const std::vector<float> a = Synthesize(recipe, kRate);
    // 0.1 s at 8000 samples a second.
    ASSERT_EQ(a.size(), 800u);
    EXPECT_GT(Peak(a, 0, 400), 0.3f) << static_cast<int>(wave);
    EXPECT_LE(Peak(a, 0, a.size()), 0.8f + 1e-4f);
    EXPECT_LT(std::abs(a.back()), 0.02f) << "the decay ends at silence";
    // Compared sample for sample, so the noise wave too must come out the same on each call.
    EXPECT_EQ(a, Synthesize(recipe, kRate));
  }
}

TEST(Synth, LayersStartAfterTheirDelayTheSoundLastsForTheLongestAndTheSumStaysInRange) {
  SoundRecipe recipe;
  recipe.layers.push_back({Wave::Square, 0.0f, 0.05f, 0.0f, 0.0f, {200.0f, 200.0f}, {0.0f, 0.0f}, 1.0f});
  recipe.layers.push_back({Wave::Square, 0.1f, 0.1f, 0.0f, 0.0f, {200.0f, 200.0f}, {0.0f, 0.0f}, 1.0f});
  recipe.layers.push_back({Wave::Square, 0.1f, 0.05f, 0.0f, 0.0f, {200.0f, 200.0f}, {0.0f, 0.0f}, 1.0f});
  const std::vector<float> s = Synthesize(recipe, kRate);
  // The second layer ends last, at 0.1 + 0.1 = 0.2 s, which is 1600 samples.
  ASSERT_EQ(s.size(), 1600u);
  // The first layer ends at sample 400 and the others start at 800; beginning at 420 leaves a
  // little room after the end.
  EXPECT_EQ(Peak(s, 420, 800), 0.0f) << "silent between the first layer and the delayed ones";
  // From 800 to 1200 the two delayed layers run in step and would add up to 2 without the clamp.
  EXPECT_EQ(Peak(s, 800, 1600), 1.0f) << "two full layers clamp to full scale";
}

TEST(Synth, ALowpassTakesTheEdgeOffASquare) {
  SoundRecipe open;
  open.layers.push_back({Wave::Square, 0.0f, 0.2f, 0.0f, 0.0f, {400.0f, 400.0f}, {0.0f, 0.0f}, 1.0f});
  // A copy, so the two recipes differ in nothing but the lowpass.
  SoundRecipe dull = open;
  dull.layers[0].lowpass = {200.0f, 200.0f};
  // The largest step between two samples: a square jumps by 2, a filtered one only glides.
  auto steepest = [](const std::vector<float>& s) {
    float most = 0.0f;
    for (size_t i = 1; i < s.size(); ++i) most = std::max(most, std::abs(s[i] - s[i - 1]));
    return most;
  };
  EXPECT_GT(steepest(Synthesize(open, kRate)), 1.9f);
  EXPECT_LT(steepest(Synthesize(dull, kRate)), 0.5f);
}

TEST(Synth, NoLayersMakesNoSamples) { EXPECT_TRUE(Synthesize({}, kRate).empty()); }

}  // namespace
}  // namespace rs::audio
