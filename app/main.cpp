// Railshot: parses the command line, sets up the data folder and randomness, and runs the loop.
#include <SDL2/SDL.h>

#include <csignal>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/content_check.h"
#include "app/game_app.h"
#include "app/run.h"
#include "game/composition/runtime_systems.h"
#include "game/content/reading/content_path.h"
#include "platform/files/data_folder.h"
#include "platform/files/data_folder_lock.h"
#include "platform/input/scripted_input_source.h"
#include "platform/log/log.h"
#include "platform/prefs/preference_store.h"
#include "platform/random/random.h"

namespace {

// The exit code when another process holds the data folder.
constexpr int kDataFolderInUse = 5;

std::filesystem::path PersistentDataFolder(const app::Options& options) {
  if (!options.dataDir.empty()) return options.dataDir;
  char* pref = SDL_GetPrefPath("Corvale", "Railshot");
  if (!pref) return std::filesystem::current_path() / "railshot-data";
  std::filesystem::path folder = pref;
  SDL_free(pref);
  return folder;
}

// Writes the report and prints the run's summary; the exit code of a headless run.
int Report(app::GameApp& game, const app::RunSummary& run) {
  game.WriteReport(run);
  std::printf("railshot: %lld frames, %.3f s real, %.3f s game\n", static_cast<long long>(run.frames), run.realSeconds,
              run.gameSeconds);
  // A window lets the player skip such a level; a headless run stops on it and fails.
  if (!game.UnloadableLevels().empty()) {
    for (const app::UnloadableLevel& level : game.UnloadableLevels()) {
      std::fprintf(stderr, "railshot: level %s could not be loaded:\n", level.scene.c_str());
      for (const std::string& problem : level.problems) std::fprintf(stderr, "  %s\n", problem.c_str());
    }
    return 3;
  }
  // The watchdog stopped a run that got nowhere; it has logged what the game was doing.
  if (game.Stuck()) return 4;
  return 0;
}

// Checks a content folder without playing: every problem on a line, exit 1 when there are any.
int CheckContent(const app::Options& options) {
  const std::filesystem::path folder =
      options.checkContentDir.empty() ? game::ContentPath("") : std::filesystem::path(options.checkContentDir);
  rs::log::SetConsoleEnabled(false);  // each problem is printed once, below
  const std::vector<std::string> problems = app::CheckContent(folder);
  for (const std::string& problem : problems) std::printf("%s\n", problem.c_str());
  std::printf("railshot: %s: %zu problem%s\n", folder.string().c_str(), problems.size(),
              problems.size() == 1 ? "" : "s");
  return problems.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
#ifndef __EMSCRIPTEN__
  // Over the file size limit (ulimit -f) a write then fails with EFBIG like any other failed
  // write (the save's banner, nothing lost) instead of the signal killing the game.
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  std::vector<std::string> args(argv + 1, argv + argc);
#if defined(__EMSCRIPTEN__) && !defined(RAILSHOT_NODE)
  // A page's address is anyone's to write; a Node run's command line is its user's own.
  app::PageArguments page = app::FilterPageArguments(args);
  for (const std::string& refused : page.refused) std::fprintf(stderr, "railshot: %s\n", refused.c_str());
  args = std::move(page.args);
#endif
  const app::ParseResult parsed = app::ParseCommandLine(args);
  if (!parsed.errors.empty()) {
    for (const auto& e : parsed.errors) std::fprintf(stderr, "railshot: %s\n", e.c_str());
    std::fputs(app::Usage().c_str(), stderr);
    return 2;
  }
  const app::Options& options = parsed.options;
  if (options.help) {
    std::fputs(app::Usage().c_str(), stdout);
    return 0;
  }
  if (options.checkContent) return CheckContent(options);

  rs::DataFolder::Set(PersistentDataFolder(options));
  rs::DataFolderLock lock;  // held until the process ends
  if (options.noSave) {
    rs::DataFolder::SetSavingEnabled(false);
  } else if (lock.Take(rs::DataFolder::Path()) == rs::DataFolderLock::Result::InUse) {
    std::fprintf(stderr, "railshot: another Railshot is using the data folder %s; close it first%s\n",
                 rs::DataFolder::Path().c_str(), options.headless ? ", or pass --no-save to run without saving" : "");
    return kDataFolderInUse;
  }
  rs::Random::Shared().Seed(options.seed.value_or(rs::Random::kDefaultSeed));

  rs::PreferenceStore::UseSharedFile(rs::DataFolder::File(rs::PreferenceStore::kDefaultFileName));

  // Shared with the frame loop: in a browser the run goes on after main returns.
  const auto game = std::make_shared<app::GameApp>(options);
  const app::ShouldStop done = [game] { return game->Done(); };
  if (options.headless) {
    rs::World world;
    if (options.screenWidth > 0) world.GetScreen() = {options.screenWidth, options.screenHeight, 1.0f};
    game::RuntimeSystemsOptions systems;
    if (!options.inputFile.empty()) systems.input = rs::input::ScriptedInputSource::FromFile(options.inputFile);
    game::AddRuntimeSystems(world, std::move(systems));
    game->Compose(world);
    return Report(*game, app::RunHeadless(world, options, done));
  }
  auto failed = std::make_shared<bool>(false);
  app::RunWindow(
      options, [game](rs::World& world) { game->Compose(world); }, done,
      [game, failed](const app::RunSummary& run) {
        *failed = run.failed;
        if (!run.failed) Report(*game, run);
      });
  return *failed ? 1 : 0;
}
