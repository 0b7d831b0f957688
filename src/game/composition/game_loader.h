#pragma once
// The boot scene's one job: load the level scene the saved progress has reached.
#include "platform/core/scene_object.h"

namespace game {

class GameData;
class LevelConfig;

class GameLoader : public rs::Component {
 public:
  rs::Ref<GameData> gameData;
  rs::Ref<LevelConfig> levelConfig;

 protected:
  void Start() override;
};

}  // namespace game
