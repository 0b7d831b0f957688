/*
 * Drives the mixer directly at 8 kHz with constant or ramped samples, so that an output level
 * tells which voices play, how they are panned and where in a loop they are. Mix fills interleaved
 * stereo and moves voices, music, ducking and limiter forward, so the number of frames already
 * mixed is part of each test's state. Output trails input by LatencyFrames, and checks on exact
 * samples have to allow for that.
 */
#include "platform/audio/mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace rs::audio {
namespace {

constexpr int kRate = 8000;

// The parentheses pick the vector constructor that makes count copies of value.
Samples Constant(float value, size_t count) { return std::make_shared<const std::vector<float>>(count, value); }

VoiceStart Voice(int sound, Samples samples, float pan = 0.0f, int maxSame = 4) {
  return {sound, std::move(samples), 1.0f, pan, true, maxSame};
}

// Mixes `frames` frames and returns them.
std::vector<float> MixFrames(Mixer& mixer, size_t frames) {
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
  // Equal power keeps left squared plus right squared the same at each pan: 0.25 at the edges, and
  // 0.354 on both sides, 0.125 + 0.125, at the centre.
  for (const Case& c :
       {Case{-1.0f, 0.5f, 0.0f}, Case{0.0f, 0.5f * std::sqrt(0.5f), 0.5f * std::sqrt(0.5f)}, Case{1.0f, 0.0f, 0.5f}}) {
    Mixer mixer(kRate);
    mixer.Start(Voice(0, Constant(0.5f, 100), c.pan));
    const size_t frame = static_cast<size_t>(mixer.LatencyFrames()) + 2;  // past the limiter's look-ahead
    const std::vector<float> out = MixFrames(mixer, frame + 1);
    EXPECT_NEAR(out[2 * frame], c.left, 1e-4f) << c.pan;
    EXPECT_NEAR(out[2 * frame + 1], c.right, 1e-4f) << c.pan;
  }
}

TEST(Mixer, AVoiceEndsWithItsSamplesAndSlowMotionStretchesIt) {
  Mixer mixer(kRate);
  mixer.Start(Voice(0, Constant(0.1f, 100)));
  // After 99 frames at full speed the voice has reached index 99, the last of its 100 samples, and
  // counts as over.
  MixFrames(mixer, 99);
  EXPECT_EQ(mixer.ActiveVoices(), 0);

  mixer.SetSlowMotionRate(0.5f);
  mixer.Start(Voice(0, Constant(0.1f, 100)));
  VoiceStart ui = Voice(1, Constant(0.1f, 100));
  ui.followsSlowMotion = false;
  mixer.Start(ui);
  // At half speed 120 frames cover 60 samples, so the slowed voice goes on while the other has run
  // out. The 80 frames below bring it to 200, enough for all 100 samples.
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
  const size_t frame = static_cast<size_t>(mixer.LatencyFrames());
  // Full left pan leaves the levels unscaled, so voices 2 and 3 add up to 0.02 + 0.03. Had the
  // newest been refused instead, this would read 0.03.
  EXPECT_NEAR(MixFrames(mixer, frame + 1)[2 * frame], 0.05f, 1e-4f) << "voices 2 and 3 play, the first gave way";

  // Each voice has a sound number of its own, so the limit per sound never applies and only the
  // mixer's total can hold the count down.
  for (int sound = 1; sound <= Mixer::kMaxVoices + 5; ++sound) mixer.Start(Voice(sound, Constant(0.001f, 1000)));
  EXPECT_EQ(mixer.ActiveVoices(), Mixer::kMaxVoices);
}

TEST(Mixer, ABurstOfFullScaleHitsNeverClipsAndTheLimiterLetsGoAfterwards) {
  Mixer mixer(kRate);
  // Odd voices go right and even ones left, so half of them add up at full scale on each side.
  for (int i = 0; i < Mixer::kMaxVoices; ++i) mixer.Start(Voice(i, Constant(1.0f, 400), i % 2 ? 1.0f : -1.0f));
  const std::vector<float> burst = MixFrames(mixer, 400);
  for (float s : burst) ASSERT_LE(std::abs(s), Mixer::kCeiling + 1e-6f);
  EXPECT_GT(*std::max_element(burst.begin(), burst.end()), Mixer::kCeiling * 0.99f) << "held at the ceiling";

  MixFrames(mixer, kRate);  // a second of silence: the gain recovers
  mixer.Start(Voice(0, Constant(0.25f, 100), -1.0f));
  const size_t frame = static_cast<size_t>(mixer.LatencyFrames()) + 1;
  // A limiter still holding its gain down from the burst would leave this below 0.25.
  EXPECT_NEAR(MixFrames(mixer, frame + 1)[2 * frame], 0.25f, 0.01f);
}

// A loop of `count` samples, each its own index times `step`, so a sample tells where it came from.
Samples Ramp(size_t count, float step) {
  // Filled through a pointer to a mutable vector, then returned as a pointer to a const one.
  // Sample 0 is silent whatever the step.
  auto ramp = std::make_shared<std::vector<float>>(count);
  for (size_t i = 0; i < count; ++i) (*ramp)[i] = static_cast<float>(i) * step;
  return ramp;
}

TEST(Mixer, MusicLoopsFullSpeedCrossfadesAndOutlivesTheEffectsStopping) {
  Mixer mixer(kRate);
  mixer.SetSlowMotionRate(0.5f);  // music never slows
  const Samples loop = Ramp(50, 0.001f);
  mixer.PlayMusic(loop, 1.0f, 0.0f);
  const std::vector<float> out = MixFrames(mixer, 300);
  const float centre = std::sqrt(0.5f);
  const size_t late = static_cast<size_t>(mixer.LatencyFrames());
  // Frame late + 120 plays loop sample 120 % 50 = 20: back at the start after each 50.
  EXPECT_NEAR(out[2 * (late + 120)], 0.020f * centre, 1e-5f);
  EXPECT_NEAR(out[2 * (late + 120) + 1], 0.020f * centre, 1e-5f);
  mixer.StopAll();
  EXPECT_GT(std::abs(MixFrames(mixer, 30)[2 * 20]), 0.0f) << "stopping the effects leaves the music";

  // Another loop fades in over 100 frames while the first fades out; the same loop again does
  // not restart it.
  mixer.PlayMusic(Constant(0.5f, 64), 1.0f, 100.0f / kRate);
  const std::vector<float> fade = MixFrames(mixer, 200);
  // Halfway through the fade both loops are at half gain. The new one gives 0.5 * 0.5 = 0.25. The
  // old one has played 300 + 30 + 50 = 380 frames, so it is at sample 30 and gives 0.5 * 0.030 =
  // 0.015.
  EXPECT_NEAR(fade[2 * (late + 50)], 0.25f * centre + 0.5f * 0.001f * static_cast<float>((300 + 30 + 50) % 50) * centre,
              0.01f);
  EXPECT_NEAR(fade[2 * 190], 0.5f * centre, 1e-4f) << "only the new loop is left";
  mixer.PlayMusic(nullptr, 0.0f, 0.0f);
  // Lets the music still held in the limiter's look-ahead drain before silence is checked.
  MixFrames(mixer, 2 + static_cast<size_t>(mixer.LatencyFrames()));
  EXPECT_EQ(MixFrames(mixer, 5)[8], 0.0f) << "null fades the music out";
}

TEST(Mixer, MusicDucksUnderEffectsAndComesBackAfterThem) {
  Mixer mixer(kRate);
  mixer.SetDucking({.depth = 0.6f, .fullAt = 0.2f, .attack = 0.005f, .release = 0.1f});
  mixer.PlayMusic(Constant(0.1f, 400), 1.0f, 0.0f);
  MixFrames(mixer, 100);
  EXPECT_FLOAT_EQ(mixer.MusicDuck(), 1.0f);
  // Panned to the centre, 0.3 is about 0.21 on each side, still above the 0.2 at which ducking is
  // full, so the music heads for 1 - 0.6 = 0.4.
  mixer.Start(Voice(0, Constant(0.3f, 800)));
  MixFrames(mixer, 400);  // 50 ms: ten attack times
  EXPECT_NEAR(mixer.MusicDuck(), 0.4f, 0.02f);
  // The first 400 frames use up the rest of the 800-sample effect. The other 6400 are 0.8 s, eight
  // times the 0.1 s release.
  MixFrames(mixer, 400 + 8 * 800);  // the effect ends; eight release times later
  EXPECT_GT(mixer.MusicDuck(), 0.97f);
}

TEST(Mixer, SlowMotionRateFollowsTheTimeScaleDownToHalfSpeed) {
  EXPECT_FLOAT_EQ(SlowMotionRate(1.0f), 1.0f);
  // The expected values lie on 0.5 + 0.5 * scale with the scale capped at 1, so 0.2 gives 0.6 and
  // 3 gives 1.
  EXPECT_FLOAT_EQ(SlowMotionRate(0.2f), 0.6f);
  EXPECT_FLOAT_EQ(SlowMotionRate(0.0f), 0.5f);
  EXPECT_FLOAT_EQ(SlowMotionRate(3.0f), 1.0f);
}

}  // namespace
}  // namespace rs::audio
