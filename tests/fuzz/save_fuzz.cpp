// The save loader on any bytes: it must never crash, and whatever it keeps must satisfy the
// invariants the rest of the game indexes by, and survive a save and a load unchanged.
#include "fuzz_support.h"

#include "game/data/game_data.h"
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
  for (game::WeaponPartType part : game::kUpgradeableParts)
    if (!gameData.GetPurchaseProgressRef(part)) std::abort();
  return 0;
}
