/*
 * Runs Synthesize on small SoundRecipe values and checks the samples it returns. Most tests work
 * in time: they turn seconds into sample ranges and measure the loudest sample or the steepest
 * step. The test for folded harmonics works in frequency instead: PowerSpectrum transforms the
 * sound, and FoldedDb splits the result into power near the harmonics of the pitch and power
 * elsewhere. That split only makes sense for a layer that holds one pitch throughout.
 */
#include "platform/audio/synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "platform/audio/sample_peak.h"

namespace rs::audio {
namespace {

// A low rate keeps the sample counts small: 0.1 s is 800 samples.
constexpr int kRate = 8000;

using test::Peak;

TEST(Synth, EveryWaveSoundsForItsLayerAndIsTheSameEveryTime) {
  for (Wave wave : {Wave::Sine, Wave::Square, Wave::Saw, Wave::Triangle, Wave::Noise}) {
    SoundRecipe recipe;
    recipe.layers.push_back({wave, 0.0f, 0.1f, 0.001f, 1.0f, {300.0f, 150.0f}, {0.0f, 0.0f}, 0.8f});
    const std::vector<float> a = Synthesize(recipe, kRate);
    ASSERT_EQ(a.size(), 800u);
    EXPECT_GT(Peak(a, 0, 400), 0.3f) << static_cast<int>(wave);
    EXPECT_LE(Peak(a, 0, a.size()), 0.8f + 1e-4f);
    EXPECT_LT(std::abs(a.back()), 0.02f) << "the decay ends at silence";
    // Exact equality, Noise included, so noise must not depend on state carried over from an
    // earlier call.
    EXPECT_EQ(a, Synthesize(recipe, kRate));
  }
}

TEST(Synth, LayersStartAfterTheirDelayTheSoundLastsForTheLongestAndTheSumStaysInRange) {
  SoundRecipe recipe;
  recipe.layers.push_back({Wave::Square, 0.0f, 0.05f, 0.0f, 0.0f, {200.0f, 200.0f}, {0.0f, 0.0f}, 1.0f});
  recipe.layers.push_back({Wave::Square, 0.1f, 0.1f, 0.0f, 0.0f, {200.0f, 200.0f}, {0.0f, 0.0f}, 1.0f});
  recipe.layers.push_back({Wave::Square, 0.1f, 0.05f, 0.0f, 0.0f, {200.0f, 200.0f}, {0.0f, 0.0f}, 1.0f});
  const std::vector<float> s = Synthesize(recipe, kRate);
  // The latest end counts, not the sum of lengths: 0.1 s delay plus 0.1 s length is 0.2 s, or 1600
  // samples.
  ASSERT_EQ(s.size(), 1600u);
  // The first layer ends at sample 400 and the delayed ones start at 800; starting at 420 leaves a
  // small margin after the end.
  EXPECT_EQ(Peak(s, 420, 800), 0.0f) << "silent between the first layer and the delayed ones";
  EXPECT_EQ(Peak(s, 800, 1600), 1.0f) << "two full layers clamp to full scale";
}

TEST(Synth, ALowpassTakesTheEdgeOffASquare) {
  SoundRecipe open;
  open.layers.push_back({Wave::Square, 0.0f, 0.2f, 0.0f, 0.0f, {400.0f, 400.0f}, {0.0f, 0.0f}, 1.0f});
  SoundRecipe dull = open;
  // The cutoff is half the 400 Hz pitch, so even the fundamental is weakened.
  dull.layers[0].lowpass = {200.0f, 200.0f};
  // The largest step between two samples: a square jumps by 2, a filtered one only glides.
  auto steepest = [](const std::vector<float>& s) {
    float most = 0.0f;
    for (size_t i = 1; i < s.size(); ++i) most = std::max(most, std::abs(s[i] - s[i - 1]));
    return most;
  };
  // A jump of 2 spread over two samples still needs one step of about 1.
  EXPECT_GT(steepest(Synthesize(open, kRate)), 0.9f) << "the band-limited jump still falls within two samples";
  EXPECT_LT(steepest(Synthesize(dull, kRate)), 0.5f);
}

// The power spectrum of `s` through a Blackman-Harris window (side lobes under -90 dB, so a
// strong harmonic does not leak into the bins around it); radix-2, so `s` is cut to a power of 2.
std::vector<double> PowerSpectrum(const std::vector<float>& s) {
  // Half a second at 44100 Hz is 22050 samples, of which the first 16384 are used.
  size_t n = 1;
  while (n * 2 <= s.size()) n *= 2;
  std::vector<std::complex<double>> x(n);
  for (size_t i = 0; i < n; ++i) {
    const double a = 2.0 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(n - 1);
    const double w = 0.35875 - 0.48829 * std::cos(a) + 0.14128 * std::cos(2 * a) - 0.01168 * std::cos(3 * a);
    x[i] = s[i] * w;
  }
  // Reorders the input by reversed index bits, as the in-place passes below require. j counts
  // upwards with its bits mirrored: for n = 8, i = 3 (011) meets j = 6 (110). Swapping only when i
  // < j keeps a pair from being swapped back.
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(x[i], x[j]);
  }
  // Each pass joins neighbouring transforms of len / 2 into one of len, with w walking round the
  // unit circle.
  for (size_t len = 2; len <= n; len <<= 1) {
    const std::complex<double> step = std::polar(1.0, -2.0 * std::numbers::pi / static_cast<double>(len));
    for (size_t i = 0; i < n; i += len) {
      std::complex<double> w(1.0);
      for (size_t k = 0; k < len / 2; ++k, w *= step) {
        const std::complex<double> u = x[i + k], v = x[i + k + len / 2] * w;
        x[i + k] = u + v;
        x[i + k + len / 2] = u - v;
      }
    }
  }
  // The input is real, so the upper half of the spectrum mirrors the lower and can be dropped.
  std::vector<double> power(n / 2);
  for (size_t i = 0; i < n / 2; ++i) power[i] = std::norm(x[i]);
  return power;
}

// The power that lies away from every harmonic of `pitch` below the Nyquist frequency (what
// folded back), in dB under the power of the harmonics.
double FoldedDb(const std::vector<float>& s, float pitch, int rate) {
  const std::vector<double> power = PowerSpectrum(s);
  // The spectrum holds half the transform length, hence the doubling: 44100 / 16384 is about 2.7
  // Hz a bin.
  const double binHz = static_cast<double>(rate) / static_cast<double>(power.size() * 2);
  double harmonic = 0.0, folded = 0.0;
  // Bin 0 is the constant offset, neither harmonic nor folded.
  for (size_t bin = 1; bin < power.size(); ++bin) {
    const double hz = static_cast<double>(bin) * binHz;
    // Frequencies under half the pitch round to 0, which is no harmonic, so they count as folded.
    // The five bins allowed on either side take in the width the window gives a pure tone.
    const double nearest = std::round(hz / pitch) * pitch;
    (nearest > 0.0 && std::abs(hz - nearest) <= 5.0 * binHz ? harmonic : folded) += power[bin];
  }
  return 10.0 * std::log10(folded / harmonic);
}

TEST(Synth, SquaresAndSawsAreBandLimitedSoHighNotesDoNotFoldBack) {
  constexpr int kCd = 44100;
  struct Case {
    Wave wave;
    float pitch;
    double mostDb;  // drawn naively these fold back -13, -13 and -22 dB
  };
  for (const Case& c :
       {Case{Wave::Square, 2637.0f, -25.0}, Case{Wave::Saw, 1760.0f, -25.0}, Case{Wave::Square, 392.0f, -35.0}}) {
    SoundRecipe tone;
    tone.layers.push_back({c.wave, 0.0f, 0.5f, 0.0f, 0.0f, {c.pitch, c.pitch}, {0.0f, 0.0f}, 0.5f});
    EXPECT_LT(FoldedDb(Synthesize(tone, kCd), c.pitch, kCd), c.mostDb) << static_cast<int>(c.wave) << " at " << c.pitch;
  }
}

TEST(Synth, NoLayersMakesNoSamples) { EXPECT_TRUE(Synthesize({}, kRate).empty()); }

}  // namespace
}  // namespace rs::audio
