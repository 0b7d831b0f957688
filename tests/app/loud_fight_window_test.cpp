// A busy fight in a real window with SDL's disk audio driver, which writes what the game plays
// to a file: the bot fires a fully built rifle (four bullets a shot, rockets) into the first
// fight, so shots, hits, deaths, coins and blasts pile up over the music. The mix must never
// clip: no run of 3 or more equal 16-bit samples above 0.8 of full scale anywhere in the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "app/disk_audio_run.h"
#include "game/content/progress/game_data.h"
#include "game/content/sound/sound_names.h"
#include "platform/audio/audio_system.h"
#include "platform/window/test_display.h"

namespace app {
namespace {

struct Flats {
  int runs = 0;     // runs of 3 or more equal samples above 0.8 of full scale
  int samples = 0;  // in them
  int loudest = 0;
  double seconds = 0.0;
};

// Per channel of 16-bit stereo.
Flats FindFlatTops(const std::vector<int16_t>& stereo) {
  constexpr int kLoud = static_cast<int>(0.8 * 32767);
  Flats flats;
  flats.seconds = static_cast<double>(stereo.size()) / 2.0 / rs::audio::AudioSystem::kSampleRate;
  for (size_t channel = 0; channel < 2; ++channel) {
    size_t run = 1;
    for (size_t i = channel; i < stereo.size(); i += 2) {
      const int value = stereo[i];
      flats.loudest = std::max(flats.loudest, std::abs(value));
      const bool same = i >= 2 && stereo[i - 2] == stereo[i];
      run = same ? run + 1 : 1;
      const bool ends = i + 2 >= stereo.size() || stereo[i + 2] != stereo[i];
      if (ends && run >= 3 && std::abs(value) > kLoud) {
        ++flats.runs;
        flats.samples += static_cast<int>(run);
      }
    }
  }
  return flats;
}

TEST(LoudFightWindow, ABusyFightWithMusicNeverClips) {
  RS_NEED_DISPLAY(rs::test::EnsureDisplay(), "no display and no Xvfb");
  rs::testing::TempFolder folder;
  test::UseFolder(folder, true);
  {
    game::GameData save;
    // The pistol with every muzzle and the largest launcher on its smallest magazine: four
    // bullets a shot and a rocket every other shot.
    save.currentWeapon = 0;
    save.activatedWeaponParts = {-1, 3, 3, 0, 3};
    ASSERT_TRUE(save.Save());
  }

  Options options;
  options.autoplay = true;
  options.seed = 1;
  options.seconds = 40.0;  // the bound; the fight is over well before
  bool opened = false;
  uint64_t blasts = 0, hits = 0, deaths = 0;
  double fightEnded = -1.0;
  const std::vector<int16_t> stereo = test::PlayWithDiskAudio(folder / "fight.raw", options, [&](rs::World& world) {
    auto* audio = world.FindSystem<rs::audio::AudioSystem>();
    opened = audio->HasOutput();
    blasts = audio->PlayCount(game::sound::kBlast);
    hits = audio->PlayCount(game::sound::kHitBody) + audio->PlayCount(game::sound::kHitHead);
    deaths = audio->PlayCount(game::sound::kEnemyDeath);
    const double now = world.GetClock().RealTime();
    if (fightEnded < 0.0 && audio->PlayCount(game::sound::kCoinCollect) > 0) fightEnded = now;
    return fightEnded >= 0.0 && now > fightEnded + 1.0;  // the coins collected and written
  });
  ASSERT_TRUE(opened) << "the disk audio driver did not open";
  ASSERT_GE(deaths, 3u) << "the fight did not happen";
  EXPECT_GT(hits, 5u);
  EXPECT_GT(blasts, 0u) << "no rocket went off";

  const Flats flats = FindFlatTops(stereo);
  ASSERT_GT(flats.seconds, 5.0);
  EXPECT_GT(flats.loudest, static_cast<int>(0.5 * 32767)) << "too quiet a fight to tell";
  EXPECT_EQ(flats.runs, 0) << flats.samples << " samples flat-topped in " << flats.runs << " runs over "
                           << flats.seconds << " s";
}

}  // namespace
}  // namespace app
