#pragma once
// Whether the player can pay for some part of the gun in hand: the question behind the
// new-upgrade announcement and the level-end forced upgrade.
namespace game {

class PlayerGunController;
class UpgradeManager;

// Walks the part types in their declared order (NONE is never affordable). False without a
// manager, a controller or a gun.
bool CanAffordAnyWeaponPart(const UpgradeManager* upgradeManager, const PlayerGunController* playerGunController);

}  // namespace game
