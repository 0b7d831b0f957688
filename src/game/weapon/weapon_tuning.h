#pragma once
// The numbers of the three weapon templates, read from content/templates/weapons.json. Each
// weapon has built-in values; the file overrides them field by field, and a missing or faulty
// field keeps its built-in value (the fault logged with the file and its JSON path).
#include <glm/vec3.hpp>

#include <array>
#include <filesystem>

#include "game/projectile/projectile_args.h"
#include "game/shared/weapon_key.h"
#include "game/weapon/weapon_stats.h"

namespace game {

struct CameraShakeTuning {
  float amplitude = 0.03f;
  float rotationDegrees = 0.6f;
  float frequency = 22.0f;
  float duration = 0.2f;
};

struct WeaponTuning {
  WeaponStats weaponStats;
  ProjectileArgs projectileArgs;
  ProjectileArgs rocketArgs;
  glm::vec3 weaponUpgradeStanceRotation{0.0f};
  glm::vec3 weaponUpgradeStanceOffset{0.0f};
  CameraShakeTuning cameraShake;
};

// The built-in values of a weapon (NONE gives plain defaults).
WeaponTuning DefaultWeaponTuning(WeaponKey weaponKey);

// Indexed by WeaponKey; entry 0 (NONE) is unused.
using WeaponTunings = std::array<WeaponTuning, 4>;
WeaponTunings ReadWeaponTunings(const std::filesystem::path& file);

}  // namespace game
