#pragma once
// Per weapon and part, the number each part level (0 to 3) sets on the weapon. Authored in
// content/data/weapon_config.json.
#include "game/content/keys/weapon_key.h"
#include "game/content/keys/weapon_part_type.h"
#include "platform/core/ref.h"

#include <glm/vec2.hpp>

#include <filesystem>
#include <string_view>
#include <vector>

namespace game {

// The four arrays are indexed by part level; only the one that belongs to partType is read.
// An empty record (partType NONE) sets nothing.
struct WeaponPartConfig {
  WeaponPartType partType = WeaponPartType::NONE;
  std::vector<glm::vec2> overrideProjectileErrorMinMax;  // SCOPE: range of the aiming-error scale
  std::vector<int32_t> overrideProjectileCount;          // MUZZLE: projectiles per shot
  std::vector<int32_t> overrideMagazine;                 // MAGAZINE: bullets per magazine
  std::vector<int32_t> overrideLauncher;                 // LAUNCHER: rockets per magazine
};

struct WeaponSt {
  WeaponKey weaponKey = WeaponKey::NONE;
  std::vector<WeaponPartConfig> weaponPartConfigs;
};

class WeaponConfig : public rs::Tracked {
 public:
  static constexpr std::string_view kAuthoredFile = "data/weapon_config.json";

  std::vector<WeaponSt> weaponSts;

  // Reads the authored table. A faulty record is logged (file and JSON path) and left out, so
  // its part sets nothing; false when anything was wrong.
  bool LoadAuthored(const std::filesystem::path& file);

  // A copy of the weapon's record for the part, or an empty record. A weapon with no record
  // at all is logged as "This should not happen".
  WeaponPartConfig GetWeaponPartConfig(WeaponKey weaponKey, WeaponPartType weaponPartType) const;
};

}  // namespace game
