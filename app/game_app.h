#pragma once
// One run of the game: the game documents (loaded once, kept for the whole run), the publisher
// SDK, the composition of the game into the world, the record of the levels that ended, and
// the report written at exit.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/level_meter.h"
#include "app/run.h"
#include "app/stuck_state.h"
#include "game/content/progress/game_documents.h"
#include "game/content/signals/feedback_kind.h"
#include "platform/core/world.h"
#include "platform/log/log.h"

namespace Corvale {
class DebugPages;
}

namespace game {
class AutoplayBot;
class LevelDice;
}  // namespace game

namespace app {

struct EndedLevel {
  std::string scene;
  bool won = false;
  double gameSeconds = 0.0;  // on the game clock (slow motion stretches it), from the scene's start
  double realSeconds = 0.0;  // on the game's real clock: the frames it ran, at 1/60 s headless
  double wallSeconds = 0.0;  // what the machine took to run it
  LevelStats stats;
};

// A level whose scene could not be built: its error screen's problems.
struct UnloadableLevel {
  std::string scene;
  std::vector<std::string> problems;
};

// What the level-end watcher notes for the app; shared with it.
struct LevelRecord {
  std::vector<EndedLevel> ended;
  std::vector<UnloadableLevel> unloadable;
  int64_t shotsFired = 0;
  // What was shown in answer to the player, by FeedbackKind.
  std::array<int64_t, game::EnumNames<game::FeedbackKind>::names.size()> feedback{};
  std::optional<StuckState> stuck;  // set once the watchdog has stopped a stuck run
};

class GameApp {
 public:
  explicit GameApp(const Options& options);
  ~GameApp();
  GameApp(const GameApp&) = delete;
  GameApp& operator=(const GameApp&) = delete;

  // Registers the templates and scenes, the interstitial and the debug pages, and loads the
  // boot scene.
  void Compose(rs::World& world);

  const std::vector<EndedLevel>& EndedLevels() const { return _levels->ended; }
  const std::vector<UnloadableLevel>& UnloadableLevels() const { return _levels->unloadable; }
  // The player's shots over the whole run.
  int64_t ShotsFired() const { return _levels->shotsFired; }
  // The watchdog's note of a stuck headless run, if it stopped one.
  const std::optional<StuckState>& Stuck() const { return _levels->stuck; }
  // True once --levels levels have ended or --wins levels have been won, or, headless, once a
  // level could not be loaded: no one is there to skip it, and a run that goes on without it
  // would not be the run asked for; or once the watchdog found a headless run stuck.
  bool Done() const;

  // The summary of the run as JSON text (written by --report).
  std::string Report(const RunSummary& run) const;
  bool WriteReport(const RunSummary& run) const;
  const game::GameDocuments& Documents() const { return _documents; }

 private:
  // The autoplay bot at the skill the options ask for, following the run's level dice if any.
  std::shared_ptr<const game::AutoplayBot> InstallBot(rs::World& world,
                                                      const std::shared_ptr<const game::LevelDice>& dice) const;

  Options _options;
  rs::log::Capture _errors{rs::log::Level::Error};
  game::GameDocuments _documents;
  std::shared_ptr<LevelRecord> _levels = std::make_shared<LevelRecord>();
  std::unique_ptr<Corvale::DebugPages> _debugPages;
};

}  // namespace app
