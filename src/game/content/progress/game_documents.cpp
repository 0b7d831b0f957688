/*
 * Reads the authored files in turn, carrying on past a faulty one, and loads the save last.
 */
#include "game/content/progress/game_documents.h"

namespace game {

bool GameDocuments::Load(const std::filesystem::path& contentFolder) {
  bool clean = gameData.LoadAuthored(contentFolder / GameData::kAuthoredFile);
  // Unlike &&, &= does not short-circuit, so a fault in one file leaves the next still read.
  clean &= levelConfig.LoadAuthored(contentFolder / LevelConfig::kAuthoredFile);
  clean &= weaponConfig.LoadAuthored(contentFolder / WeaponConfig::kAuthoredFile);
  clean &= weaponUpgradePriceConfig.LoadAuthored(contentFolder / WeaponUpgradePriceConfig::kAuthoredFile);
  gameData.Load();
  return clean;
}

}  // namespace game
