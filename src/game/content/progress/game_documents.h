#pragma once
// The four game documents (the saved progress and the three configs), loaded once and kept for
// the whole run of the app: every scene (the boot scene and each level scene's container)
// shares these instances.
#include "game/content/config/level_config.h"
#include "game/content/config/weapon_config.h"
#include "game/content/config/weapon_upgrade_price_config.h"
#include "game/content/progress/game_data.h"

#include <filesystem>

namespace game {

struct GameDocuments {
  GameData gameData;
  LevelConfig levelConfig;
  WeaponConfig weaponConfig;
  WeaponUpgradePriceConfig weaponUpgradePriceConfig;

  // Reads the authored assets from the content folder, then enables GameData, which reads the
  // save file from the persistent data folder (set that first). Faults are logged and safe
  // values kept; false when anything was wrong.
  bool Load(const std::filesystem::path& contentFolder);
};

}  // namespace game
