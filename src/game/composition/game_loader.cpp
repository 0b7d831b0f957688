#include "game/composition/game_loader.h"

#include "game/content/config/level_config.h"
#include "game/content/progress/game_data.h"
#include "platform/core/world.h"
#include "platform/log/log.h"

namespace game {

void GameLoader::Start() {
  const GameData* data = gameData.Get();
  const LevelConfig* config = levelConfig.Get();
  if (!data || !config) {
    rs::log::Error("GameLoader: the data assets are missing; no level to load");
    return;
  }
  const std::string scene = config->GetLevelClamped(data->currentLevel);
  if (!GetWorld().LoadScene(scene)) rs::log::Error("GameLoader: level scene \"{}\" is not in the build", scene);
}

}  // namespace game
