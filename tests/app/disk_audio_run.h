#pragma once
// The game in a real window with SDL's disk audio driver, which writes what the game plays to a
// file: saves and preferences in a test's folder with the sound switch set, a run until the test
// says it is done, and the 16-bit stereo samples written read back.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "app/game_app.h"
#include "app/run.h"
#include "game/content/preferences/sound_preference.h"
#include "platform/core/world.h"
#include "platform/files/data_folder.h"
#include "platform/files/temp_folder.h"
#include "platform/prefs/preference_store.h"

namespace app::test {

// Saves and preferences in `folder`, the sound switch on or off; before the game is made, since
// it reads its save then.
inline void UseFolder(const rs::testing::TempFolder& folder, bool soundOn) {
  rs::DataFolder::Set(folder.Path());
  rs::PreferenceStore::UseSharedFile(folder / "preferences.json");
  rs::PreferenceStore::Shared().SetInt(game::kSoundKey, soundOn ? 1 : 0);
}

// Runs the game in a window, its sound written to `raw`, until `done` (asked every frame) is
// true or `options.seconds` run out; returns the samples written.
inline std::vector<int16_t> PlayWithDiskAudio(const std::filesystem::path& raw, const Options& options,
                                              const std::function<bool(rs::World&)>& done) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
  GameApp game(options);
  rs::World* world = nullptr;
  RunWindow(
      options,
      [&](rs::World& w) {
        world = &w;
        game.Compose(w);
      },
      [&] { return done(*world); }, [](const RunSummary&) {});
  unsetenv("SDL_AUDIODRIVER");
  unsetenv("SDL_DISKAUDIOFILE");

  std::ifstream in(raw, std::ios::binary);
  std::vector<int16_t> stereo;
  for (int16_t sample = 0; in.read(reinterpret_cast<char*>(&sample), sizeof sample);) stereo.push_back(sample);
  return stereo;
}

}  // namespace app::test
