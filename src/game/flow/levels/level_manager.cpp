/*
 * Ties the saved progress to the scene that gets loaded. A win only moves the progress on and
 * saves it; loading waits for a button on the result panel, and both buttons read the level afresh
 * from the game data, so one handler serves them.
 */
#include "game/flow/levels/level_manager.h"

#include "game/content/config/level_config.h"
#include "game/content/progress/game_data.h"
#include "game/content/signals/game_signals.h"
#include "platform/core/world.h"
#include "platform/di/container.h"
#include "platform/log/log.h"

namespace game {

void LevelManager::Inject(rs::di::Resolver& resolver) {
  SignalListener::Inject(resolver);
  _levelConfig = resolver.Resolve<LevelConfig>();
  _gameData = resolver.Resolve<GameData>();
}

// The same list links and unlinks, depending on `on`, so a signal added here is covered both ways.
void LevelManager::Listen(GameSignals& signals, bool on) {
  signals.OnNextLevelClick.Link(on, this, &LevelManager::LoadCurrentLevel);
  signals.OnTryAgainClick.Link(on, this, &LevelManager::LoadCurrentLevel);
  signals.OnLevelSucceed.Link(on, this, &LevelManager::OnLevelSucceed);
}

void LevelManager::OnLevelSucceed() {
  if (GameData* data = _gameData.Get()) {
    data->AdvanceLevel();
    data->Save();
  }
}

void LevelManager::LoadCurrentLevel() {
  const GameData* data = _gameData.Get();
  const LevelConfig* config = _levelConfig.Get();
  if (!data || !config) return;
  const std::string scene = config->GetLevelClamped(data->currentLevel);
  if (!GetWorld().LoadScene(scene)) rs::log::Error("Level scene \"{}\" is not in the build", scene);
}

}  // namespace game
