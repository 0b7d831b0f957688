#include "game/content/sound/sound_library.h"

#include <gtest/gtest.h>

#include <fstream>

#include "game/content/reading/content_path.h"
#include "game/content/sound/sound_names.h"
#include "platform/audio/audio_system.h"
#include "platform/files/temp_folder.h"
#include "platform/log/log.h"

namespace game {
namespace {

TEST(SoundLibrary, TheShippedRecipesMakeEveryEffectTheGamePlaysWithoutAFault) {
  rs::log::Capture log(rs::log::Level::Warning);
  rs::audio::AudioSystem audio;
  EXPECT_EQ(LoadSounds(audio), static_cast<int>(sound::kAll.size()));
  for (std::string_view name : sound::kAll) EXPECT_TRUE(audio.IsDefined(name)) << name;
  for (std::string_view loop : {sound::kMusicFight, sound::kMusicCalm}) EXPECT_TRUE(audio.IsMusicDefined(loop)) << loop;
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
}

TEST(SoundLibrary, AFaultyMusicLoopIsNamedByFileAndFieldAndOnlyItIsLeftOut) {
  struct Case {
    const char* loop;
    const char* line;
  };
  const Case cases[] = {
      {R"({"tracks": [{"pattern": "A4 . H2", "instrument": {"wave": "sine"}}]})",
       "audio/sounds.json: music.loops.bad.tracks[0].pattern: step 3 \"H2\" is not \".\", \"x\" or a note from C0 to B8"},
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
    std::ofstream(file) << R"({"music": {"loops": {"good": {"tracks": [{"pattern": "A4 . C5 x", "instrument": {"wave": "saw"}}]}, "bad": )"
                        << c.loop << R"(}}, "sounds": {"good": {"layers": [{"wave": "sine"}]}}})";
    rs::log::Capture log(rs::log::Level::Error);
    rs::audio::AudioSystem audio;
    EXPECT_EQ(LoadSounds(file, audio), 1) << c.loop;
    EXPECT_TRUE(audio.IsMusicDefined("good"));
    EXPECT_FALSE(audio.IsMusicDefined("bad"));
    ASSERT_EQ(log.Lines().size(), 1u) << c.loop;
    EXPECT_NE(log.Lines()[0].text.find(c.line), std::string::npos) << log.Lines()[0].text;
  }
}

TEST(SoundLibrary, AFaultyRecipeIsNamedByFileAndFieldOnceAndOnlyItsEffectIsLeftOut) {
  struct Case {
    const char* recipe;
    const char* line;
  };
  const Case cases[] = {
      {R"({"layers": [{"wave": "sine", "duration": 5}]})", "audio/sounds.json: sounds.bad.layers[0].duration: must be from 0.005 to 2"},
      {R"({"layers": [{"wave": "hum"}]})", "audio/sounds.json: sounds.bad.layers[0].wave: unknown wave \"hum\" (sine, square, saw, triangle, noise)"},
      {R"({"layers": [{"duration": 0.1}]})", "audio/sounds.json: sounds.bad.layers[0].wave: missing"},
      {R"({"layers": [{"wave": "sine", "pitch": [440, 90000]}]})", "audio/sounds.json: sounds.bad.layers[0].pitch: both ends must be from 20 to 20000"},
      {R"({"layers": [{"wave": "sine", "volume": "loud"}]})", "audio/sounds.json: sounds.bad.layers[0].volume: expected a number"},
      {R"({"volume": 2, "layers": [{"wave": "sine"}]})", "audio/sounds.json: sounds.bad.volume: must be from 0 to 1"},
      {R"({"layers": []})", "audio/sounds.json: sounds.bad.layers: needs at least 1 layer"},
      {R"({"layers": [{"wave": "sine", "duration": 0.1, "attack": 0.5}]})", "audio/sounds.json: sounds.bad.layers[0].attack: must be from 0 to 0.1"},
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
    ASSERT_EQ(log.Lines().size(), 1u) << c.recipe;
    EXPECT_NE(log.Lines()[0].text.find(c.line), std::string::npos) << log.Lines()[0].text;
    audio.Play("bad");
    EXPECT_EQ(audio.PlayCount("bad"), 1u) << "still counted";
  }
}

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
