/*
 * Loads the authored weapon table and looks up what a part sets on a weapon. LoadAuthored gathers
 * records in a local list, with ReadPart accepting or refusing each part, and then replaces
 * weaponSts in one move. That happens even after errors, so the return value says whether the file
 * was faultless, not whether the table changed. GetWeaponPartConfig searches the table and hands
 * out copies, which a later reload does not touch.
 */
#include "game/content/config/weapon_config.h"

#include "game/content/config/weapon_stat_ranges.h"
#include "game/content/reading/content_reader.h"
#include "platform/log/check.h"

#include <algorithm>

namespace game {
namespace {

// The array the record's part reads, by name, for reading and checking it.
struct PartArray {
  std::string_view name;
  size_t size;
};

// The reads are joined with &= rather than &&, so each of them runs and one pass can report faults
// in several fields of the same record.
std::optional<WeaponPartConfig> ReadPart(ContentObject& part) {
  WeaponPartConfig config;
  bool read = part.Read("partType", config.partType, Need::Required);
  read &= part.Read("overrideProjectileErrorMinMax", config.overrideProjectileErrorMinMax, kProjectileErrorRange);
  read &= part.Read("overrideProjectileCount", config.overrideProjectileCount, kProjectileCountRange);
  read &= part.Read("overrideMagazine", config.overrideMagazine, kMagazineCapacityRange);
  read &= part.Read("overrideLauncher", config.overrideLauncher, kLauncherCapacityRange);
  if (!read) return std::nullopt;

  PartArray used{};
  switch (config.partType) {
    case WeaponPartType::SCOPE:
      used = {"overrideProjectileErrorMinMax", config.overrideProjectileErrorMinMax.size()};
      break;
    case WeaponPartType::MUZZLE:
      used = {"overrideProjectileCount", config.overrideProjectileCount.size()};
      break;
    case WeaponPartType::MAGAZINE:
      used = {"overrideMagazine", config.overrideMagazine.size()};
      break;
    case WeaponPartType::LAUNCHER:
      used = {"overrideLauncher", config.overrideLauncher.size()};
      break;
    case WeaponPartType::NONE:
      part.Reader().Error(part.PathOf("partType"), "NONE is not a part");
      return std::nullopt;
  }
  // The weapon reads the value of every level its part can reach.
  constexpr size_t kLevels = kMaxPartLevel + 1;
  // Longer arrays are refused as well as shorter ones: kMaxPartLevel 3 gives kLevels 4, so 3
  // values or 5 values both lose the record.
  if (used.size != kLevels) {
    part.Reader().Error(
        part.PathOf(used.name),
        fmt::format("needs one value for each part level 0 to {} ({}), found {}", kMaxPartLevel, kLevels, used.size));
    return std::nullopt;
  }
  return config;
}

}  // namespace

bool WeaponConfig::LoadAuthored(const std::filesystem::path& file) {
  ContentFile content(file);
  ContentReader& reader = content.Reader();
  ContentObject& root = content.Root();
  std::vector<WeaponSt> weapons;
  root.ForEachObject("weaponSts", Need::Required, [&](ContentObject& item, size_t) {
    WeaponSt weapon;
    const bool named = item.Read("weaponKey", weapon.weaponKey, Need::Required);
    item.ForEachObject("weaponPartConfigs", Need::Required, [&](ContentObject& part, size_t) {
      if (std::optional<WeaponPartConfig> config = ReadPart(part)) weapon.weaponPartConfigs.push_back(*config);
    });
    // A weapon whose key was read stays even if all its parts were refused; a lookup then finds it
    // and returns an empty record instead of failing the check.
    if (named) weapons.push_back(std::move(weapon));
  });
  weaponSts = std::move(weapons);
  return !reader.HadErrors();
}

WeaponPartConfig WeaponConfig::GetWeaponPartConfig(WeaponKey weaponKey, WeaponPartType weaponPartType) const {
  auto weapon = std::find_if(weaponSts.begin(), weaponSts.end(),
                             [weaponKey](const WeaponSt& w) { return w.weaponKey == weaponKey; });
  RS_CHECK_OR_RETURN_VALUE(weapon != weaponSts.end(), {}, "This should not happen");
  auto part = std::find_if(weapon->weaponPartConfigs.begin(), weapon->weaponPartConfigs.end(),
                           [weaponPartType](const WeaponPartConfig& p) { return p.partType == weaponPartType; });
  // A part without a record is an ordinary answer and is not logged. With duplicates the first
  // record wins.
  return part == weapon->weaponPartConfigs.end() ? WeaponPartConfig{} : *part;
}

}  // namespace game
