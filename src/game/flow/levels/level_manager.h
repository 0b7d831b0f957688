#pragma once
// Answers the result panels: a won level advances and saves the current level; the next-level
// and try-again buttons both load the level scene for the current level (already advanced
// after a win, unchanged after a failure).
#include "game/content/signals/signal_listener.h"
#include "platform/core/scene_object.h"

namespace game {

class GameData;
class LevelConfig;

class LevelManager : public SignalListener {
 public:
  void Inject(rs::di::Resolver& resolver) override;

 private:
  void Listen(GameSignals& signals, bool on) override;
  void OnLevelSucceed();
  void LoadCurrentLevel();

  rs::Ref<LevelConfig> _levelConfig;
  rs::Ref<GameData> _gameData;
};

}  // namespace game
