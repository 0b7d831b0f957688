#pragma once
// What each of the game's icons looks like, in atlas order: ammunition ("bullet",
// "bullet_spent", "rocket", "rocket_spent"), "coin", the tutorial "hand", "tick", "lock",
// "crosshair", the weapon part icons per level ("muzzle_0".."muzzle_3", "scope_*", "magazine_*",
// "launcher_*"), the mode switch frames ("mode_switch_0".."mode_switch_5", a gun turning into a
// wrench with an upgrade arrow), "sound_on", "sound_off", "evolve", the haptics switch
// ("vibrate", "vibrate_off") and "heart". The runtime's white shapes follow them in the atlas.
#include <vector>

#include "platform/ui/icon_designs.h"

namespace game {

inline constexpr int kPartLevels = 4;
inline constexpr int kModeSwitchFrames = 6;

std::vector<rs::ui::IconDesign> GameIconDesigns();

}  // namespace game
