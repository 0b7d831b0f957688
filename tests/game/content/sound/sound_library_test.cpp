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
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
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
