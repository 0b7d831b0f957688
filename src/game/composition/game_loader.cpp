/*
 * Turns the saved level number into a scene name and asks the world to load it, logging an error
 * if that fails.
 */
#include "game/composition/game_loader.h"

#include "game/content/config/level_config.h"
#include "game/content/progress/game_data.h"
#include "platform/core/world.h"
#include "platform/log/check.h"

namespace game {

void GameLoader::Start() {
  const GameData* data = gameData.Get();
  const LevelConfig* config = levelConfig.Get();
  // Both are dereferenced below, so neither may be null.
  RS_CHECK_OR_RETURN(data && config, "GameLoader: the data assets are missing; no level to load");
  const std::string scene = config->GetLevelClamped(data->currentLevel);
  if (!GetWorld().LoadScene(scene)) rs::log::Error("GameLoader: level scene \"{}\" is not in the build", scene);
}

}  // namespace game
