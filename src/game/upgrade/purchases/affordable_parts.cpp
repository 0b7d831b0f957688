/*
 * Asks the manager about the part types of the held gun one by one, stopping at the first that is
 * affordable.
 */
#include "game/upgrade/purchases/affordable_parts.h"

#include "game/upgrade/purchases/upgrade_manager.h"
#include "game/world/player/player_gun_controller.h"
#include "game/world/weapon/weapon_root.h"

namespace game {

bool CanAffordAnyWeaponPart(const UpgradeManager* upgradeManager, const PlayerGunController* playerGunController) {
  const WeaponRoot* weapon = playerGunController ? playerGunController->currentWeapon.Get() : nullptr;
  if (!upgradeManager || !weapon) return false;
  // The cast needs the part types to be numbered from 0 without gaps.
  for (size_t type = 0; type < kWeaponPartTypeCount; ++type)
    if (upgradeManager->CanAffordWeaponPart(weapon->weaponKey, static_cast<WeaponPartType>(type))) return true;
  return false;
}

}  // namespace game
