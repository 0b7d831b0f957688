/*
 * Runs the audio system inside a world against a fake 8 kHz card that records the samples it is
 * given and can be declared dead. The fixture defines one short effect and discards the output of
 * a first frame. Tests then play sounds, step frames through Heard, and judge the recorded stereo
 * samples together with the play counts and the log. The card's state is shared between test and
 * card, which is how a test can read it or change it while the system runs.
 */
#include "platform/audio/audio_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/world.h"
#include "platform/log/log.h"

namespace rs::audio {
namespace {

// A sound card that keeps what it was given; the test can pull its plug.
struct CardState {
  std::vector<int16_t> played;
  bool alive = true;
  bool paused = false;
};

// The system owns the card, so the test keeps its hold on the recording through the shared state.
// Queue stores the samples even when the card is dead; only its return value reports the loss.
class FakeCard : public AudioOutput {
 public:
  explicit FakeCard(std::shared_ptr<CardState> state) : _state(std::move(state)) {}
  int SampleRate() const override { return 8000; }
  // An empty queue on each call means the system sees a card that is hungry for samples in every
  // frame.
  int QueuedFrames() const override { return 0; }  // plays everything at once
  bool Queue(std::span<const int16_t> stereo) override {
    _state->played.insert(_state->played.end(), stereo.begin(), stereo.end());
    return _state->alive;
  }
  bool Alive() const override { return _state->alive; }
  void SetPaused(bool paused) override { _state->paused = paused; }

 private:
  std::shared_ptr<CardState> _state;
};

int Loudest(const std::vector<int16_t>& pcm) {
  int peak = 0;
  // Widened to int before abs, because -32768 has no positive counterpart in 16 bits. An empty
  // recording gives 0, the same as silence.
  for (int16_t s : pcm) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

struct Audio : ::testing::Test {
  std::shared_ptr<CardState> card = std::make_shared<CardState>();
  World world;
  AudioSystem* audio = nullptr;

  void SetUp() override {
    audio = &world.AddSystem<AudioSystem>(std::make_unique<FakeCard>(card));
    // 800 samples at 8 kHz are 0.1 s, or six frames at 60 a second.
    audio->Define("shot", std::vector<float>(800, 0.5f));
    world.Frame(1.0f / 60);
    card->played.clear();
  }
  // Plays what was queued this frame and what the next frames add.
  std::vector<int16_t> Heard(int frames = 1) {
    // Cleared first, so the result holds only what these frames produced; anything recorded
    // earlier is dropped.
    card->played.clear();
    for (int i = 0; i < frames; ++i) world.Frame(1.0f / 60);
    return card->played;
  }
};

TEST_F(Audio, APlayedEffectIsHeardAndCountedByName) {
  audio->Play("shot", {540.0f, 960.0f});
  EXPECT_GT(Loudest(Heard(2)), 10000);
  EXPECT_EQ(audio->PlayCount("shot"), 1u);
  EXPECT_EQ(audio->TotalPlays(), 1u);
  EXPECT_EQ(Loudest(Heard()), 0) << "over once its samples are played";
}

TEST_F(Audio, TheSwitchSilencesAndStopsCountingAndStopsWhatPlays) {
  audio->Play("shot");
  audio->SetSoundEnabled(false);
  // Played while the sound is off, so it must not be counted: the count stays at 1 from the first
  // shot, which the switch has cut off.
  audio->Play("shot");
  EXPECT_EQ(Loudest(Heard()), 0);
  EXPECT_EQ(audio->PlayCount("shot"), 1u);
  audio->SetSoundEnabled(true);
  audio->Play("shot");
  EXPECT_GT(Loudest(Heard()), 0);
}

TEST_F(Audio, AnEffectPansByItsScreenPosition) {
  audio->Play("shot", {0.0f, 0.0f});  // the left edge of the 1080-pixel screen
  const std::vector<int16_t> pcm = Heard();
  const size_t frame = 40;  // past the limiter's look-ahead
  // Samples alternate left and right, so frame 40 is at indices 80 and 81 and needs at least 82
  // samples. At 8 kHz it lies 5 ms in.
  ASSERT_GE(pcm.size(), 2 * frame + 2);
  EXPECT_GT(pcm[2 * frame], 3 * pcm[2 * frame + 1]) << "louder on the left";
}

TEST_F(Audio, MusicLoopsUnderEffectsAndTheSwitchSilencesAndBringsItBack) {
  audio->DefineMusic("calm", std::vector<float>(400, 0.2f), 0.5f);
  audio->SetMusicFade(0.0f);
  audio->PlayMusic("calm");
  EXPECT_EQ(audio->Music(), "calm");
  // Level 0.2 times volume 0.5 times the centre pan's 0.707, scaled to 16 bits, is about 2317. The
  // loop's 400 samples last only 0.05 s.
  EXPECT_NEAR(Loudest(Heard(3)), 0.2 * 0.5 * std::sqrt(0.5) * 32767, 40) << "loops for longer than its samples";
  audio->SetSoundEnabled(false);
  Heard();  // the limiter's look-ahead, 1.5 ms, still leaves
  EXPECT_EQ(Loudest(Heard(2)), 0);
  audio->SetSoundEnabled(true);
  EXPECT_GT(Loudest(Heard(2)), 1000) << "the chosen loop is back";

  log::Capture log(log::Level::Warning);
  audio->PlayMusic("no_such_loop");
  EXPECT_EQ(log.Count("Sound: no music named \"no_such_loop\"; it plays silently"), 1u);
  Heard(2);  // the fade out
  EXPECT_EQ(Loudest(Heard()), 0);
}

// Sounds made later: effects one a frame in the first frames, or at once when one is played
// before its turn; music in the frame after it is chosen, and heard from then; each made once,
// and never in a run without a card.
TEST_F(Audio, SoundsMadeLaterAreMadeOneAFrameOrWhenFirstPlayed) {
  std::vector<std::string> made;
  const auto maker = [&made](std::string name, float level) {
    // The name and level are copied because the maker runs after this call has returned. The list
    // is shared by reference, so it records the order across all the sounds.
    return [&made, name, level] {
      made.push_back(name);
      return std::vector<float>(800, level);
    };
  };
  audio->Define("hit", maker("hit", 0.5f));
  audio->Define("coin", maker("coin", 0.5f));
  audio->DefineMusic("fight", maker("fight", 0.2f));
  // The fixture's "shot" was given as finished samples and is not among the three.
  EXPECT_EQ(audio->Unmade(), 3);
  EXPECT_TRUE(audio->IsDefined("hit"));
  // Playing makes "coin" at once, ahead of "hit", which was defined first. The frame that follows
  // then makes "hit".
  audio->Play("coin");
  EXPECT_EQ(made, std::vector<std::string>{"coin"}) << "made when first played";
  EXPECT_GT(Loudest(Heard()), 10000);
  EXPECT_EQ(made, (std::vector<std::string>{"coin", "hit"})) << "then the effects, one a frame";
  Heard(3);
  EXPECT_EQ(audio->Unmade(), 1) << "the music waits until it is chosen";
  audio->SetMusicFade(0.0f);
  audio->PlayMusic("fight");
  EXPECT_EQ(made.size(), 2u) << "not in the frame that chose it";
  EXPECT_GT(Loudest(Heard(2)), 1000) << "made and heard in the next frames";
  EXPECT_EQ(made, (std::vector<std::string>{"coin", "hit", "fight"}));
  audio->Play("hit");
  EXPECT_GT(Loudest(Heard()), 10000);
  EXPECT_EQ(made.size(), 3u) << "each made once";
  EXPECT_EQ(audio->Unmade(), 0);

  World headless;
  auto& quiet = headless.AddSystem<AudioSystem>();
  quiet.Define("shot", maker("quiet shot", 0.5f));
  quiet.Play("shot");
  headless.Frame(1.0f / 60);
  // The play is still accepted, but neither it nor the frame runs the maker.
  EXPECT_EQ(quiet.Unmade(), 1) << "no card: nothing to make it for";
}

TEST_F(Audio, UnknownEffectsAndRunsWithoutACardAreCountedInSilence) {
  audio->Play("no_such_effect");
  // Names that were never defined are counted too, so a count does not prove that a sound exists.
  EXPECT_EQ(audio->PlayCount("no_such_effect"), 1u);
  EXPECT_EQ(Loudest(Heard()), 0);

  World headless;
  auto& quiet = headless.AddSystem<AudioSystem>();
  quiet.Define("shot", std::vector<float>(800, 0.5f));
  quiet.Play("shot");
  headless.Frame(1.0f / 60);
  EXPECT_FALSE(quiet.HasOutput());
  EXPECT_EQ(quiet.PlayCount("shot"), 1u);
}

TEST_F(Audio, ACardThatGoesAwayIsReportedOnceAndTheGamePlaysOnCounting) {
  log::Capture log(log::Level::Warning);
  card->alive = false;
  audio->Play("shot");
  Heard(5);
  audio->Play("shot");
  Heard(5);
  // Ten frames and a second play pass with the card dead, yet the warning comes once, so it must
  // not be tied to each failed frame or play.
  EXPECT_EQ(log.Count("Sound: the audio device has gone; playing on silently"), 1u);
  EXPECT_FALSE(audio->HasOutput());
  EXPECT_EQ(audio->PlayCount("shot"), 2u);
}

// What played before the pause is over: the resume brings back only what plays after it.
TEST_F(Audio, PausingSilencesTheCardUntilResumed) {
  audio->Play("shot");
  // Without this check the silence below would prove nothing, as the shot might never have
  // started.
  ASSERT_GT(Loudest(Heard()), 0) << "the shot has begun";
  world.SetPaused(true);
  EXPECT_TRUE(card->paused);
  EXPECT_EQ(Loudest(Heard()), 0);
  world.SetPaused(false);
  EXPECT_FALSE(card->paused);
  // Ten frames outlast the whole 0.1 s shot, so any remainder would show up here.
  EXPECT_EQ(Loudest(Heard(10)), 0) << "the rest of the shot from before the pause is not heard";
  audio->Play("shot");
  EXPECT_GT(Loudest(Heard()), 0);
}

}  // namespace
}  // namespace rs::audio
