#pragma once
// The layers the cameras sort the scene by: the world camera draws everything else, the weapon
// camera only the player's gun, the evolve camera only the evolve animation's models.
#include <cstdint>

namespace game {

inline constexpr int kWeaponLayer = 9;
inline constexpr int kEvolveLayer = 10;
inline constexpr uint32_t kWorldCullingMask = ~((1u << kWeaponLayer) | (1u << kEvolveLayer));

}  // namespace game
