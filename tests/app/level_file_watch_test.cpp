// --watch: a changed level file reloads the level on show; a faulty one leaves it playing under
// the error screen, whose button closes the list.
#include "app/level_file_watch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "game/composition/runtime_systems.h"
#include "game/hud/panels/error_screen.h"
#include "platform/core/world.h"
#include "platform/files/files.h"
#include "platform/files/temp_folder.h"
#include "platform/ui/button.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// The browser build never watches: its page does not pass --watch (its address takes only a few flags).
#ifdef __EMSCRIPTEN__
#define SKIP_IN_THE_BROWSER() GTEST_SKIP() << "no --watch in the browser build"
#else
#define SKIP_IN_THE_BROWSER() static_cast<void>(0)
#endif

const char* kLevel = R"({"environment": {"floor": {"size": [20, 40], "color": "#808080"}},
                         "spawn": {"position": [0, 0, 0]},
                         "stages": [{"kind": "fight", "enemies": [{"template": "Enemy", "position": [0, 0, -15], "yaw": 180}]}]})";

struct Watched {
  rs::testing::TempFolder folder;
  fs::path file = folder / "levels" / "Yard.json";
  rs::World world;
  int builds = 0;

  Watched() {
    fs::create_directories(folder / "levels");
    fs::create_directories(folder / "templates");
    Write(kLevel, 1);
    game::AddRuntimeSystems(world);
    world.Scenes().Add("Yard", [this](rs::World&) { ++builds; });
    rs::SceneObject& kept = world.CreateObject("Watch");
    world.DontDestroyOnLoad(kept);
    kept.AddComponent<LevelFileWatch>(folder.Path());
    world.LoadScene("Yard");
  }
  // Writes the file with a modification time `second` seconds into a fixed day, so a change
  // is seen whatever the file system's clock resolution.
  void Write(const std::string& text, int second) {
    ASSERT_TRUE(rs::files::WriteAtomic(file, text));
    fs::last_write_time(file, fs::file_time_type(std::chrono::seconds(1'700'000'000 + second)));
  }
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) world.Frame(1.0f / 60.0f);
  }
};

TEST(LevelFileWatch, AChangedFileReloadsTheLevelAndAnUnchangedOneDoesNot) {
  SKIP_IN_THE_BROWSER();
  Watched w;
  w.Run(1.2f);
  EXPECT_EQ(w.builds, 1) << "nothing changed";
  w.Write(kLevel, 2);
  w.Run(0.6f);
  EXPECT_EQ(w.builds, 2);
  w.Run(1.2f);
  EXPECT_EQ(w.builds, 2) << "one reload per change";
}

TEST(LevelFileWatch, AFaultyFileKeepsTheLevelPlayingAndListsItsProblems) {
  SKIP_IN_THE_BROWSER();
  Watched w;
  w.Run(0.6f);
  std::string bad = kLevel;
  bad.replace(bad.find("\"Enemy\""), 7, "\"Enemyy\"");
  w.Write(bad, 2);
  w.Run(0.6f);
  EXPECT_EQ(w.builds, 1) << "the old level plays on";
  auto* screen = w.world.FindComponent<game::LevelErrorScreen>();
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(screen->problems.size(), 1u);
  EXPECT_EQ(screen->problems[0], "unknown template \"Enemyy\"");

  auto* button = w.world.FindComponent<rs::ui::Button>();
  ASSERT_NE(button, nullptr);
  button->onClick.Raise();
  EXPECT_EQ(w.world.FindComponent<game::LevelErrorScreen>(), nullptr) << "its button closes the list";

  w.Write(kLevel, 3);
  w.Run(0.6f);
  EXPECT_EQ(w.builds, 2) << "the fixed file is played";
}

}  // namespace
}  // namespace app
