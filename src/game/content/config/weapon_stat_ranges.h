#pragma once
// The ranges of the weapon numbers that both a weapon's own values (templates/weapons.json) and
// its part levels (data/weapon_config.json) set. The counts size what a shot or a magazine
// allocates, so they stay far from what would exhaust memory.
#include "game/content/reading/content_reader.h"

namespace game {

inline constexpr Range kMagazineCapacityRange = Between(1, 1000);
inline constexpr Range kLauncherCapacityRange = Between(0, 1000);
inline constexpr Range kProjectileCountRange = Between(1, 100);
inline constexpr Range kProjectileErrorRange = Between(0, 100);  // each end of the aiming error's range

}  // namespace game
