// The save loader on any bytes: it must never crash, and whatever it keeps must satisfy the
// invariants the rest of the game indexes by and stay in the ranges its arithmetic relies on.
#include "fuzz_support.h"

#include "game/content/progress/game_data.h"
#include "platform/files/data_folder.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Quiet();
  fuzz::WriteInput(game::GameData::kDefaultSavePath, data, size);
  rs::DataFolder::Set(fuzz::ScratchFolder());
  game::GameData gameData;
  gameData.Load();
  if (gameData.activatedWeaponParts.size() != game::kWeaponPartTypeCount) std::abort();
  if (gameData.currentWeapon < 0 || gameData.currentWeapon >= game::GameData::kWeaponCount) std::abort();
  for (game::WeaponPartType part : game::kUpgradeableParts) {
    const int32_t level = gameData.GetCurrentWeaponLevel(part);
    if (level < 0 || level > game::kMaxPartLevel || !gameData.GetPurchaseProgressRef(part)) std::abort();
  }
  for (const game::PurchaseProgress& progress : gameData.purchaseProgresses)
    if (progress.currentMoney < 0) std::abort();
  if (gameData.currency < 0 || gameData.purchaseEvolveProgress < 0 || gameData.tempEvolvePrice < 0) std::abort();
  if (gameData.currentLevel < 0 || gameData.currentLevel > game::GameData::kMaxLevel) std::abort();
  return 0;
}
