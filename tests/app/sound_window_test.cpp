// A real window run with SDL's disk audio driver, which writes what the game plays to a file:
// the shots fired by scripted taps are audible, and with the sound switch off the file holds
// nothing but silence.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include <vector>

#include "app/disk_audio_run.h"
#include "game/content/sound/sound_names.h"
#include "platform/audio/audio_system.h"
#include "platform/haptics/haptics.h"
#include "platform/window/test_display.h"

namespace app {
namespace {

struct Heard {
  uint64_t shots = 0;    // pistol shots the sound counted
  uint64_t impacts = 0;  // haptic impacts: shots fired whatever the sound switch
  int loudest = 0;       // the loudest sample written to the sound file
  bool opened = false;   // the disk driver was used
};

// Taps to start, then keeps tapping the middle of the 540 x 960 window.
void WriteTaps(const std::filesystem::path& file) {
  std::ofstream out(file);
  out << R"({"events": [{"t": 0.3, "type": "tap", "x": 270, "y": 300})";
  for (int i = 0; i < 20; ++i) out << R"(, {"t": )" << 1.0 + 0.2 * i << R"(, "type": "tap", "x": 270, "y": 480})";
  out << "]}";
}

Heard Play(const rs::testing::TempFolder& folder, bool soundOn) {
  test::UseFolder(folder, soundOn);
  WriteTaps(folder / "taps.json");

  Options options;
  options.seconds = 8.0;  // the bound: a run that never fires fails below
  options.inputFile = (folder / "taps.json").string();
  Heard heard;
  double firstShot = -1.0;
  const std::vector<int16_t> stereo =
      test::PlayWithDiskAudio(folder / (soundOn ? "on.raw" : "off.raw"), options, [&](rs::World& world) {
        auto* audio = world.FindSystem<rs::audio::AudioSystem>();
        heard.shots = audio->PlayCount(game::sound::kShotPistol);
        heard.opened = audio->HasOutput();
        heard.impacts = world.FindSystem<rs::Haptics>()->ImpactCount();
        const double now = world.GetClock().RealTime();
        if (heard.impacts > 0 && firstShot < 0.0) firstShot = now;
        return firstShot >= 0.0 && now > firstShot + 0.6;  // long enough for the shots to be written
      });
  for (const int16_t sample : stereo) heard.loudest = std::max(heard.loudest, std::abs(static_cast<int>(sample)));
  return heard;
}

TEST(SoundWindow, AShotIsAudibleAndTheSwitchSilencesIt) {
  RS_NEED_DISPLAY(rs::test::EnsureDisplay(), "no display and no Xvfb");
  rs::testing::TempFolder folder;
  const Heard on = Play(folder, true);
  ASSERT_TRUE(on.opened) << "the disk audio driver did not open";
  ASSERT_GT(on.impacts, 0u) << "no shot was fired";
  EXPECT_GT(on.shots, 0u);
  EXPECT_GT(on.loudest, 3000) << "the shots were written as silence";

  const Heard off = Play(folder, false);
  ASSERT_GT(off.impacts, 0u) << "no shot was fired";
  EXPECT_EQ(off.shots, 0u);
  EXPECT_EQ(off.loudest, 0);
}

}  // namespace
}  // namespace app
