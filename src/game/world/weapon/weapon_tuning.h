#pragma once
// The numbers of the three weapon templates, read from content/templates/weapons.json. The
// installed file is read over the shipped file's values (built into the game) field by field;
// a missing or faulty field keeps the shipped value (the fault logged with the file and its JSON
// path).
#include <glm/vec3.hpp>

#include <array>
#include <filesystem>

#include "game/content/keys/weapon_key.h"
#include "game/world/projectile/projectile_args.h"
#include "game/world/weapon/weapon_stats.h"

namespace game {

struct CameraShakeTuning {
  float amplitude = 0.0f;
  float rotationDegrees = 0.0f;
  float frequency = 0.0f;
  float duration = 0.0f;
};

struct WeaponTuning {
  WeaponStats weaponStats;
  ProjectileArgs projectileArgs;
  ProjectileArgs rocketArgs;
  glm::vec3 weaponUpgradeStanceRotation{0.0f};
  glm::vec3 weaponUpgradeStanceOffset{0.0f};
  CameraShakeTuning cameraShake;
};

inline constexpr const char* kWeaponTuningFile = "templates/weapons.json";

// Indexed by WeaponKey; entry 0 (NONE) is unused.
using WeaponTunings = std::array<WeaponTuning, 4>;
// The shipped file's values.
const WeaponTunings& ShippedWeaponTunings();
// The installed `file` read over the shipped values.
WeaponTunings ReadWeaponTunings(const std::filesystem::path& file);

}  // namespace game
