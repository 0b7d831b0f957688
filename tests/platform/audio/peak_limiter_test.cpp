#include "platform/audio/peak_limiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace rs::audio {
namespace {

constexpr int kRate = 44100;

// Interleaved stereo of a sine at `hz` and `amplitude`, the same in both ears.
std::vector<float> Sine(float hz, float amplitude, size_t frames) {
  std::vector<float> s(frames * 2);
  for (size_t f = 0; f < frames; ++f) {
    const float v = amplitude * std::sin(2.0f * std::numbers::pi_v<float> * hz * static_cast<float>(f) / kRate);
    s[2 * f] = s[2 * f + 1] = v;
  }
  return s;
}

TEST(PeakLimiter, QuietSoundPassesUnchangedOnlyDelayed) {
  PeakLimiter limiter(kRate, 0.75f);
  const std::vector<float> in = Sine(440.0f, 0.5f, 2000);
  std::vector<float> out = in;
  limiter.Process(out);
  const size_t late = static_cast<size_t>(limiter.LatencyFrames());
  ASSERT_GT(late, 0u);
  for (size_t f = late; f < 2000; ++f) ASSERT_FLOAT_EQ(out[2 * f], in[2 * (f - late)]) << f;
}

// Too loud: every sample stays under the ceiling, the crests reach it, and the wave keeps its
// shape, so no three samples in a row come out equal (a flat top). A limiter that cuts the gain
// on the peak sample itself pins every rising sample to the ceiling, which is clipping.
TEST(PeakLimiter, ALoudWaveStaysUnderTheCeilingWithoutFlatTops) {
  struct Case {
    float hz;
    float amplitude;
  };
  for (const Case& c : {Case{110.0f, 3.0f}, Case{1000.0f, 3.0f}, Case{60.0f, 1.2f}}) {
    PeakLimiter limiter(kRate, 0.75f);
    std::vector<float> s = Sine(c.hz, c.amplitude, 20000);
    limiter.Process(s);
    float loudest = 0.0f;
    int flat = 0, longest = 0;
    for (size_t f = 1; f < 20000; ++f) {
      const float v = std::abs(s[2 * f]);
      loudest = std::max(loudest, v);
      flat = v > 0.5f && std::abs(s[2 * f] - s[2 * f - 2]) < 1e-6f ? flat + 1 : 0;
      longest = std::max(longest, flat + 1);
    }
    EXPECT_LE(loudest, 0.75f) << c.hz;
    EXPECT_GT(loudest, 0.75f * 0.97f) << c.hz << " the crests reach the ceiling";
    EXPECT_LE(longest, 2) << c.hz << " equal loud samples in a row";
  }
}

TEST(PeakLimiter, ASingleSpikeIsCaughtAndTheGainRecoversAfterTheRelease) {
  PeakLimiter limiter(kRate, 0.75f);
  std::vector<float> s(2 * 30000, 0.1f);
  s[2 * 1000] = s[2 * 1000 + 1] = 4.0f;
  limiter.Process(s);
  const size_t late = static_cast<size_t>(limiter.LatencyFrames());
  EXPECT_FLOAT_EQ(s[2 * (1000 + late)], 0.75f) << "the spike is brought down to the ceiling";
  EXPECT_LT(s[2 * (1000 + late + 100)], 0.1f) << "the gain is still low just after it";
  EXPECT_NEAR(s[2 * 29999], 0.1f, 0.001f) << "and back to full a second later";
}

}  // namespace
}  // namespace rs::audio
