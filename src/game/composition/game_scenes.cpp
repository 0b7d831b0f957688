/*
 * Registers builders that run when a scene loads, not at registration, so they capture a pointer
 * to the documents and read progress then.
 */
#include "game/composition/game_scenes.h"

#include "game/composition/game_loader.h"
#include "game/composition/level_scene.h"
#include "game/content/progress/game_documents.h"
#include "game/flow/levels/level_dice.h"

namespace game {

void RegisterGameScenes(rs::World& world, GameDocuments& assets, std::shared_ptr<LevelDice> dice) {
  GameDocuments* data = &assets;
  world.Scenes().Add(kBootSceneName, [data](rs::World& w) {
    auto& loader = w.CreateObject("GameLoader").AddComponent<GameLoader>();
    loader.gameData = &data->gameData;
    loader.levelConfig = &data->levelConfig;
  });
  // Each builder copies its name and shares ownership of the dice.
  for (const std::string& name : assets.levelConfig.levelList)
    world.Scenes().Add(name, [data, name, dice](rs::World& w) {
      // Rolled before BuildLevelScene, so the build follows the roll.
      if (dice) dice->Roll(data->gameData.currentLevel);
      BuildLevelScene(w, name, *data);
    });
}

}  // namespace game
