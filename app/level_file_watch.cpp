/*
 * Update limits itself by the real clock, folds the files' modification times into one stamp and
 * compares it with the one it remembers; a difference within the same scene leads to Reload.
 * Reload registers the templates, reads the level and gathers everything wrong with it in one
 * list. An empty list loads the scene again, any entry puts up the error screen instead.
 */
#include "app/level_file_watch.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "game/composition/game_templates.h"
#include "game/composition/level_scene.h"
#include "game/flow/levels/level_file.h"
#include "game/hud/panels/error_screen.h"
#include "platform/core/world.h"
#include "platform/log/log.h"

namespace app {
namespace {

namespace fs = std::filesystem;

uint64_t Stamp(const fs::path& file) {
  std::error_code error;
  const auto time = fs::last_write_time(file, error);
  // A file whose time cannot be read counts as 0 instead of throwing, so one that vanishes or
  // comes back changes the stamp too.
  return error ? 0 : static_cast<uint64_t>(time.time_since_epoch().count());
}

// The level's file and every template file, their times folded into one number: a change to
// any of them changes it.
uint64_t FilesStamp(const fs::path& root, const std::string& scene) {
  uint64_t stamp = Stamp(game::LevelFilePath(root, scene));
  std::error_code error;
  // With the error code passed, a missing templates folder gives an empty loop and the stamp rests
  // on the level file alone. Times 5 for the level and 2 and 3 for two templates fold to (5 * 31 +
  // 2) * 31 + 3 = 4870; overflow simply wraps, as the type is unsigned.
  for (const fs::directory_entry& entry : fs::directory_iterator(root / "templates", error))
    stamp = stamp * 31 + Stamp(entry.path());
  return stamp;
}

}  // namespace

void LevelFileWatch::Update() {
  rs::World& world = GetWorld();
  const double now = world.GetClock().RealTime();
  if (now < _nextLook) return;
  _nextLook = now + kLookEverySeconds;
  const std::string& scene = world.ActiveSceneName();
  std::error_code error;
  if (!fs::exists(game::LevelFilePath(_root, scene), error)) return;  // not a level
  const uint64_t stamp = FilesStamp(_root, scene);
  // The first look at a scene only records its stamp. Comparing it with the previous scene's would
  // reload a level that has just been loaded.
  if (scene != _scene) {
    _scene = scene;
    _stamp = stamp;
    return;
  }
  if (stamp == _stamp) return;
  // Stored before the reload, so a file with problems is reported once and not again at each look
  // until it changes.
  _stamp = stamp;
  Reload(scene);
}

void LevelFileWatch::Reload(const std::string& scene) {
  rs::World& world = GetWorld();
  game::RegisterGameTemplates(world.Templates());
  std::vector<std::string> problems;
  const std::optional<game::LevelDescription> level = game::LoadLevelFile(game::LevelFilePath(_root, scene), &problems);
  if (level) {
    // What the level scene itself refuses to build.
    for (const std::string& name : game::UnknownTemplates(world, *level))
      problems.push_back("unknown template \"" + name + "\"");
    if (level->stages.empty()) problems.push_back("the level has no stages");
  } else if (problems.empty()) {
    // Without this entry a failed read that gave no reason would leave the list empty and pass for
    // success below.
    problems.push_back("the level file could not be read");
  }
  // An error screen from an earlier attempt goes first, whatever the outcome, so that a second one
  // is not stacked on it.
  CloseProblems();
  if (!problems.empty()) {
    rs::log::Warning("--watch: {} has problems; the level on show plays on", scene);
    game::BuildErrorScreen(
        world, scene, problems, [this] { CloseProblems(); }, "KEEP PLAYING");
    return;
  }
  rs::log::Info("--watch: reloading {}", scene);
  world.LoadScene(scene);
}

void LevelFileWatch::CloseProblems() {
  if (game::LevelErrorScreen* screen = GetWorld().FindComponent<game::LevelErrorScreen>())
    GetWorld().Destroy(screen->Object());
}

}  // namespace app
