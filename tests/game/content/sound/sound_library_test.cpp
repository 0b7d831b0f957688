/*
 * Loads sound recipes and music loops from JSON into an AudioSystem and checks what becomes
 * playable and what is logged. The shipped file must load without a warning; the other tests write
 * small files into a temporary folder. A faulty entry is placed beside good ones, to show that it
 * alone is dropped, with one error naming its field. The pitch ladder is checked by ear, so to
 * speak: a fake sound card collects samples while the world runs frames, and the test counts waves
 * in them. The log capture has to be created before LoadSounds in each test, since loading is what
 * writes the lines.
 */
#include "game/content/sound/sound_library.h"

#include <gtest/gtest.h>

#include <fstream>
#include <span>
#include <vector>

#include "game/content/reading/content_path.h"
#include "game/content/sound/sound_names.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/audio_system.h"
#include "platform/core/world.h"
#include "platform/files/temp_folder.h"
#include "platform/log/log.h"

namespace game {
namespace {

// Ties the shipped file to the names in sound_names.h: the number of effects loaded must equal the
// size of kAll, and each name in it must be defined, so an effect added on one side only fails
// here.
TEST(SoundLibrary, TheShippedRecipesMakeEveryEffectTheGamePlaysWithoutAFault) {
  rs::log::Capture log(rs::log::Level::Warning);
  rs::audio::AudioSystem audio;
  EXPECT_EQ(LoadSounds(audio), static_cast<int>(sound::kAll.size()));
  for (std::string_view name : sound::kAll) EXPECT_TRUE(audio.IsDefined(name)) << name;
  // Music loops are looked up apart from effects and are not part of the number LoadSounds
  // returns.
  for (std::string_view loop : {sound::kMusicFight, sound::kMusicCalm}) EXPECT_TRUE(audio.IsMusicDefined(loop)) << loop;
  // The text after << is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
}

TEST(SoundLibrary, AFaultyMusicLoopIsNamedByFileAndFieldAndOnlyItIsLeftOut) {
  struct Case {
    const char* loop;
    const char* line;
  };
  // Paths count from 0 but steps in a message from 1, so "H2" in "A4 . H2" is step 3 of tracks[0].
  // Tracks of one loop must fit together: 2 steps do not divide 3. In the last case 30 beats a
  // minute at 1 step a beat gives 2 s a step, and 16 steps last 32 s, over the 30 s limit.
  const Case cases[] = {
      {R"({"tracks": [{"pattern": "A4 . H2", "instrument": {"wave": "sine"}}]})",
       "audio/sounds.json: music.loops.bad.tracks[0].pattern: step 3 \"H2\" is not \".\", \"x\" or a note from C0 to "
       "B8"},
      {R"({"tracks": [{"pattern": "A4 . .", "instrument": {"wave": "sine"}}, {"pattern": "x .", "instrument": {"wave": "noise"}}]})",
       "audio/sounds.json: music.loops.bad.tracks[1].pattern: its 2 steps do not divide the loop's 3"},
      {R"({"tracks": [{"pattern": "  ", "instrument": {"wave": "sine"}}]})",
       "audio/sounds.json: music.loops.bad.tracks[0].pattern: needs at least 1 step"},
      {R"({"tracks": [{"pattern": "A4"}]})", "audio/sounds.json: music.loops.bad.tracks[0].instrument: missing"},
      {R"({"tracks": [{"pattern": "A4", "instrument": {"wave": "sine", "duration": 9}}]})",
       "audio/sounds.json: music.loops.bad.tracks[0].instrument.duration: must be from 0.005 to 2"},
      {R"({"tempo": 1000, "tracks": [{"pattern": "A4", "instrument": {"wave": "sine"}}]})",
       "audio/sounds.json: music.loops.bad.tempo: must be from 30 to 300"},
      {R"({"tracks": []})", "audio/sounds.json: music.loops.bad.tracks: needs at least 1 track"},
      {R"({"tempo": 30, "stepsPerBeat": 1, "tracks": [{"pattern": "A4 . . . . . . . . . . . . . . .", "instrument": {"wave": "sine"}}]})",
       "audio/sounds.json: music.loops.bad.tracks: the loop must last at most 30 s"},
  };
  for (const Case& c : cases) {
    rs::testing::TempFolder folder;
    const std::filesystem::path file = folder / "sounds.json";
    // Wraps the faulty loop between a good loop and a good effect, so each case also shows that
    // the fault does not spread to either of them.
    std::ofstream(file)
        << R"({"music": {"loops": {"good": {"tracks": [{"pattern": "A4 . C5 x", "instrument": {"wave": "saw"}}]}, "bad": )"
        << c.loop << R"(}}, "sounds": {"good": {"layers": [{"wave": "sine"}]}}})";
    rs::log::Capture log(rs::log::Level::Error);
    rs::audio::AudioSystem audio;
    // The 1 is the good effect; the good loop loads as well but is not counted.
    EXPECT_EQ(LoadSounds(file, audio), 1) << c.loop;
    EXPECT_TRUE(audio.IsMusicDefined("good"));
    EXPECT_FALSE(audio.IsMusicDefined("bad"));
    // An ASSERT, because the next line indexes the first entry and must not run on an empty log.
    ASSERT_EQ(log.Lines().size(), 1u) << c.loop;
    // Searches within the line, so whatever the log puts around the message does not matter.
    EXPECT_NE(log.Lines()[0].text.find(c.line), std::string::npos) << log.Lines()[0].text;
  }
}

TEST(SoundLibrary, AFaultyRecipeIsNamedByFileAndFieldOnceAndOnlyItsEffectIsLeftOut) {
  struct Case {
    const char* recipe;
    const char* line;
  };
  // Some limits depend on other fields: the attack of 0.5 is refused with an upper bound of 0.1,
  // which is that layer's own duration. A pitch pair fails when one end is out of range, as 90000
  // is here while 440 is fine.
  const Case cases[] = {
      {R"({"layers": [{"wave": "sine", "duration": 5}]})",
       "audio/sounds.json: sounds.bad.layers[0].duration: must be from 0.005 to 2"},
      {R"({"layers": [{"wave": "hum"}]})",
       "audio/sounds.json: sounds.bad.layers[0].wave: unknown wave \"hum\" (sine, square, saw, triangle, noise)"},
      {R"({"layers": [{"duration": 0.1}]})", "audio/sounds.json: sounds.bad.layers[0].wave: missing"},
      {R"({"layers": [{"wave": "sine", "pitch": [440, 90000]}]})",
       "audio/sounds.json: sounds.bad.layers[0].pitch: both ends must be from 20 to 20000"},
      {R"({"layers": [{"wave": "sine", "volume": "loud"}]})",
       "audio/sounds.json: sounds.bad.layers[0].volume: expected a number"},
      {R"({"volume": 2, "layers": [{"wave": "sine"}]})", "audio/sounds.json: sounds.bad.volume: must be from 0 to 1"},
      {R"({"layers": []})", "audio/sounds.json: sounds.bad.layers: needs at least 1 layer"},
      {R"({"layers": [{"wave": "sine", "duration": 0.1, "attack": 0.5}]})",
       "audio/sounds.json: sounds.bad.layers[0].attack: must be from 0 to 0.1"},
      {R"({"pitchSteps": 4, "pitchStep": 3, "layers": [{"wave": "sine"}]})",
       "audio/sounds.json: sounds.bad.pitchStep: must be from 0.5 to 2"},
      {R"({"pitchSteps": 40, "layers": [{"wave": "sine"}]})",
       "audio/sounds.json: sounds.bad.pitchSteps: must be from 0 to 24"},
  };
  for (const Case& c : cases) {
    rs::testing::TempFolder folder;
    const std::filesystem::path file = folder / "sounds.json";
    std::ofstream(file) << R"({"sounds": {"good": {"layers": [{"wave": "sine"}]}, "bad": )" << c.recipe << "}}";
    rs::log::Capture log(rs::log::Level::Error);
    rs::audio::AudioSystem audio;
    EXPECT_EQ(LoadSounds(file, audio), 1) << c.recipe;
    EXPECT_TRUE(audio.IsDefined("good"));
    EXPECT_FALSE(audio.IsDefined("bad"));
    // A recipe with pitchSteps defines further names with a number at the end, and a refused one
    // must leave none of them behind.
    EXPECT_FALSE(audio.IsDefined("bad_1")) << "nor any step of its ladder";
    ASSERT_EQ(log.Lines().size(), 1u) << c.recipe;
    EXPECT_NE(log.Lines()[0].text.find(c.line), std::string::npos) << log.Lines()[0].text;
    // Playing a name that was never defined makes no fault here and still raises its play count.
    audio.Play("bad");
    EXPECT_EQ(audio.PlayCount("bad"), 1u) << "still counted";
  }
}

// A sound card that keeps the left channel of what it is given.
class CaptureCard : public rs::audio::AudioOutput {
 public:
  // Keeps a reference to the caller's vector, which must therefore outlive the card.
  explicit CaptureCard(std::vector<int16_t>& left) : _left(left) {}
  // The highest tone of the ladder test is 400 * 1.5^3 = 1350 Hz, well under half this rate, so
  // its waves still show up in the samples.
  int SampleRate() const override { return 8000; }
  // Reports that nothing is waiting, however much has been queued.
  int QueuedFrames() const override { return 0; }
  bool Queue(std::span<const int16_t> stereo) override {
    // Samples come in pairs, left then right, so the even indices are the left channel.
    for (size_t i = 0; i < stereo.size(); i += 2) _left.push_back(stereo[i]);
    return true;
  }
  bool Alive() const override { return true; }
  void SetPaused(bool) override {}

 private:
  std::vector<int16_t>& _left;
};

TEST(SoundLibrary, APitchLadderDefinesEachStepHigherThanTheOneBefore) {
  rs::testing::TempFolder folder;
  const std::filesystem::path file = folder / "sounds.json";
  // A steady 400 Hz sine with no decay, so the waves can be counted over the full 0.2 s.
  std::ofstream(file) << R"({"sounds": {"tick": {"pitchSteps": 3, "pitchStep": 1.5, "layers": [)"
                      << R"({"wave": "sine", "duration": 0.2, "decay": 0, "pitch": [400, 400]}]}}})";
  rs::log::Capture log(rs::log::Level::Warning);
  std::vector<int16_t> heard;
  rs::World world;
  // heard is declared before world, so it is destroyed after the card that refers to it.
  auto& audio = world.AddSystem<rs::audio::AudioSystem>(std::make_unique<CaptureCard>(heard));
  // The whole ladder counts as one effect, though it defines several names.
  EXPECT_EQ(LoadSounds(file, audio), 1);
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
  EXPECT_EQ(PitchStepName("tick", 2), "tick_2");
  // pitchSteps of 3 gives steps 1 to 3 above the base sound, so a fourth must not exist.
  EXPECT_FALSE(audio.IsDefined("tick_4"));
  // 0.2 s at 400 Hz crosses upwards 80 times; each step up 1.5 times as often.
  const int expected[] = {80, 120, 180, 270};
  for (int step = 0; step <= 3; ++step) {
    audio.Play(PitchStepName("tick", step));
    // Drops the samples of the step before, so the count below covers this step alone.
    heard.clear();
    // 20 frames of 1/60 s run for 0.33 s, longer than the 0.2 s sound, so it is heard to its end.
    for (int frame = 0; frame < 20; ++frame) world.Frame(1.0f / 60);
    int crossings = 0;
    // Counts a wave where a sample below 0 is followed by one at or above it, which happens once a
    // period. If nothing was heard the loop does not run and the count stays 0, failing the check.
    for (size_t i = 1; i < heard.size(); ++i) crossings += heard[i - 1] < 0 && heard[i] >= 0;
    // The slack of 3 covers waves cut at the ends and is far below the smallest gap between steps,
    // 40.
    EXPECT_NEAR(crossings, expected[step], 3) << "step " << step;
  }
}

// Only broken.json is written, with its JSON cut short; missing.json is never created. Both must
// give 0 effects and one error.
TEST(SoundLibrary, AMissingOrBrokenFileLeavesTheGameSilentWithOneError) {
  rs::testing::TempFolder folder;
  std::ofstream(folder / "broken.json") << "{\"sounds\": [";
  for (const char* name : {"missing.json", "broken.json"}) {
    rs::log::Capture log(rs::log::Level::Error);
    rs::audio::AudioSystem audio;
    EXPECT_EQ(LoadSounds(folder / name, audio), 0);
    EXPECT_EQ(log.Lines().size(), 1u) << name;
  }
}

}  // namespace
}  // namespace game
