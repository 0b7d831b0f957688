#pragma once
// The numbers of the three weapon templates, read from content/templates/weapons.json. The
// installed file is read over the shipped file's values (built into the game) field by field;
// a missing or faulty field keeps the shipped value (the fault logged with the file and its JSON
// path).
#include <glm/vec3.hpp>

#include <array>
#include <filesystem>

#include "game/content/keys/weapon_key.h"
#include "game/content/tables/tuning_table.h"
#include "game/world/projectile/projectile_args.h"
#include "game/world/weapon/weapon_stats.h"

namespace game {

// A row a value (see game/content/tables/tuning_table.h).
#define GAME_CAMERA_SHAKE_TUNING(ROW)                                                                   \
  ROW(float, amplitude, 0.0f, Tuned(Between(0, 10)).On(&rs::CameraShakeSource::amplitude))              \
  ROW(float, rotationDegrees, 0.0f, Tuned(Between(0, 180)).On(&rs::CameraShakeSource::rotationDegrees)) \
  ROW(float, frequency, 0.0f, Tuned(Between(0, 1000)).On(&rs::CameraShakeSource::frequency))            \
  ROW(float, duration, 0.0f, Tuned(Between(0, 10)).On(&rs::CameraShakeSource::duration))

struct CameraShakeTuning {
  GAME_CAMERA_SHAKE_TUNING(GAME_TUNING_MEMBER)
};

// How the gun stands on the upgrade screen, written beside the weapon's other values.
#define GAME_WEAPON_STANCE_TUNING(ROW)                                                    \
  /* Euler degrees */                                                                     \
  ROW(glm::vec3, weaponUpgradeStanceRotation, glm::vec3(0.0f), Tuned(Between(-360, 360))) \
  ROW(glm::vec3, weaponUpgradeStanceOffset, glm::vec3(0.0f), Tuned(Between(-10, 10)))

struct WeaponStanceTuning {
  GAME_WEAPON_STANCE_TUNING(GAME_TUNING_MEMBER)
};

struct WeaponTuning {
  WeaponStats weaponStats;
  ProjectileArgs projectileArgs;
  ProjectileArgs rocketArgs;
  WeaponStanceTuning stance;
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
