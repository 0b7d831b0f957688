#pragma once
// Answers the result panels: a won level advances and saves the current level; the next-level
// and try-again buttons both load the level scene for the current level (already advanced
// after a win, unchanged after a failure).
#include "platform/core/scene_object.h"

namespace game {

class GameData;
class GameSignals;
class LevelConfig;

class LevelManager : public rs::Component {
 public:
  void Inject(rs::di::Resolver& resolver) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnLevelSucceed();
  void LoadCurrentLevel();

  rs::Ref<GameSignals> _gameSignals;
  rs::Ref<LevelConfig> _levelConfig;
  rs::Ref<GameData> _gameData;
};

}  // namespace game
