/*
 * Mixes voices of constant value, so that the output level alone tells which voices play and how
 * loudly. The tests start voices, mix a chosen number of frames and read the interleaved result or
 * the number of active voices. They cover panning, the end of a voice, slow motion, the voice
 * limits and the limiter.
 */
#include "platform/audio/mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace rs::audio {
namespace {

constexpr int kRate = 8000;

Samples Constant(float value, size_t count) { return std::make_shared<const std::vector<float>>(count, value); }

VoiceStart Voice(int sound, Samples samples, float pan = 0.0f, int maxSame = 4) {
  return {sound, std::move(samples), 1.0f, pan, true, maxSame};
}

// Mixes `frames` frames and returns them.
std::vector<float> MixFrames(Mixer& mixer, size_t frames) {
  // Two floats per frame, left then right, so frame n is at 2n and 2n + 1.
  std::vector<float> out(frames * 2);
  mixer.Mix(out);
  return out;
}

TEST(Mixer, PansWithEqualPower) {
  struct Case {
    float pan;
    float left;
    float right;
  };
  for (const Case& c : {Case{-1.0f, 0.5f, 0.0f}, Case{0.0f, 0.5f * std::sqrt(0.5f), 0.5f * std::sqrt(0.5f)},
                        Case{1.0f, 0.0f, 0.5f}}) {
    Mixer mixer(kRate);
    mixer.Start(Voice(0, Constant(0.5f, 100), c.pan));
    const std::vector<float> out = MixFrames(mixer, 10);
    // Entries 4 and 5 are the left and right of the third frame. In the centre each side gets 0.5
    // * 0.707 = 0.354, whose squares add up to the same 0.25 as a voice panned fully to one side.
    EXPECT_NEAR(out[4], c.left, 1e-4f) << c.pan;
    EXPECT_NEAR(out[5], c.right, 1e-4f) << c.pan;
  }
}

TEST(Mixer, AVoiceEndsWithItsSamplesAndSlowMotionStretchesIt) {
  Mixer mixer(kRate);
  mixer.Start(Voice(0, Constant(0.1f, 100)));
  // A voice of 100 samples counts as ended after 99 frames, once its position has reached the last
  // sample.
  MixFrames(mixer, 99);
  EXPECT_EQ(mixer.ActiveVoices(), 0);

  mixer.SetSlowMotionRate(0.5f);
  mixer.Start(Voice(0, Constant(0.1f, 100)));
  VoiceStart ui = Voice(1, Constant(0.1f, 100));
  ui.followsSlowMotion = false;
  mixer.Start(ui);
  // At half rate the slowed voice is 60 samples in after 120 frames, while the other has passed
  // its 100. The 80 frames below bring the slowed one to 100 as well.
  MixFrames(mixer, 120);
  EXPECT_EQ(mixer.ActiveVoices(), 1) << "only the slowed voice is still playing";
  MixFrames(mixer, 80);
  EXPECT_EQ(mixer.ActiveVoices(), 0);
}

TEST(Mixer, ASoundAtItsOwnLimitAndAFullMixerGiveWayOldestFirst) {
  Mixer mixer(kRate);
  // Voice i of sound 0 plays the value i, so what is heard tells which voices survived.
  for (int i = 1; i <= 3; ++i) mixer.Start(Voice(0, Constant(0.01f * static_cast<float>(i), 1000), -1.0f, 2));
  EXPECT_EQ(mixer.ActiveVoices(), 2);
  // Panned hard left, the voices arrive undimmed in entry 0: 0.02 + 0.03 = 0.05. Had the newest
  // given way instead, it would be 0.03.
  EXPECT_NEAR(MixFrames(mixer, 1)[0], 0.05f, 1e-4f) << "voices 2 and 3 play, the first gave way";

  // Each voice has a sound number of its own, so only the mixer's total limit can apply here.
  for (int sound = 1; sound <= Mixer::kMaxVoices + 5; ++sound) mixer.Start(Voice(sound, Constant(0.001f, 1000)));
  EXPECT_EQ(mixer.ActiveVoices(), Mixer::kMaxVoices);
}

TEST(Mixer, ABurstOfFullScaleHitsNeverClipsAndTheLimiterLetsGoAfterwards) {
  Mixer mixer(kRate);
  // Even voices go left and odd ones right, so on both sides many full-scale voices add up far
  // beyond the ceiling.
  for (int i = 0; i < Mixer::kMaxVoices; ++i) mixer.Start(Voice(i, Constant(1.0f, 400), i % 2 ? 1.0f : -1.0f));
  const std::vector<float> burst = MixFrames(mixer, 400);
  for (float s : burst) ASSERT_LE(std::abs(s), Mixer::kCeiling + 1e-6f);
  EXPECT_GT(*std::max_element(burst.begin(), burst.end()), Mixer::kCeiling * 0.99f) << "held at the ceiling";

  MixFrames(mixer, kRate);  // a second of silence: the gain recovers
  mixer.Start(Voice(0, Constant(0.25f, 100), -1.0f));
  EXPECT_NEAR(MixFrames(mixer, 2)[2], 0.25f, 0.01f);
}

TEST(Mixer, SlowMotionRateFollowsTheTimeScaleDownToHalfSpeed) {
  EXPECT_FLOAT_EQ(SlowMotionRate(1.0f), 1.0f);
  // The expected values follow 0.5 + 0.5 * scale, here 0.5 + 0.1 = 0.6, with scales above 1 held
  // at 1.
  EXPECT_FLOAT_EQ(SlowMotionRate(0.2f), 0.6f);
  EXPECT_FLOAT_EQ(SlowMotionRate(0.0f), 0.5f);
  EXPECT_FLOAT_EQ(SlowMotionRate(3.0f), 1.0f);
}

}  // namespace
}  // namespace rs::audio
