/*
 * Reads the weapons' part overrides from a JSON file and answers lookups by weapon and part.
 * Loading goes on past a bad entry, leaving it out and collecting errors in the reader, so one run
 * reports as many problems as it can. The table is replaced at the end whether or not there were
 * errors, and the return value tells the caller which it was.
 */
#include "game/config/weapon_config.h"

#include "game/shared/content_reader.h"
#include "platform/log/log.h"

#include <algorithm>

namespace game {
namespace {

// The array the record's part reads, by name, for reading and checking it.
struct PartArray {
  std::string_view name;
  size_t size;
};

// Reads one part and gives nullopt when it cannot be used. All four override arrays are optional
// to the reader, but the one that belongs to the part's type must then have the full length, so
// leaving it out is an error too. The arrays of other types are not checked for length.
std::optional<WeaponPartConfig> ReadPart(ContentReader& reader, const ContentReader::Json& json,
                                         const std::string& path) {
  WeaponPartConfig part;
  if (!reader.IsObject(json, path) || !reader.Field(json, path, "partType", part.partType)) return std::nullopt;
  reader.WarnUnknownKeys(
      json, path,
      {"partType", "overrideProjectileErrorMinMax", "overrideProjectileCount", "overrideMagazine", "overrideLauncher"});
  if (!reader.OptionalField(json, path, "overrideProjectileErrorMinMax", part.overrideProjectileErrorMinMax) ||
      !reader.OptionalField(json, path, "overrideProjectileCount", part.overrideProjectileCount) ||
      !reader.OptionalField(json, path, "overrideMagazine", part.overrideMagazine) ||
      !reader.OptionalField(json, path, "overrideLauncher", part.overrideLauncher))
    return std::nullopt;

  PartArray read{};
  switch (part.partType) {
    case WeaponPartType::SCOPE:
      read = {"overrideProjectileErrorMinMax", part.overrideProjectileErrorMinMax.size()};
      break;
    case WeaponPartType::MUZZLE:
      read = {"overrideProjectileCount", part.overrideProjectileCount.size()};
      break;
    case WeaponPartType::MAGAZINE:
      read = {"overrideMagazine", part.overrideMagazine.size()};
      break;
    case WeaponPartType::LAUNCHER:
      read = {"overrideLauncher", part.overrideLauncher.size()};
      break;
    case WeaponPartType::NONE:
      reader.Error(ContentReader::Member(path, "partType"), "NONE is not a part");
      return std::nullopt;
  }
  // The weapon reads the value of every level its part can reach.
  constexpr size_t kLevels = kMaxPartLevel + 1;
  if (read.size != kLevels) {
    reader.Error(
        ContentReader::Member(path, read.name),
        fmt::format("needs one value for each part level 0 to {} ({}), found {}", kMaxPartLevel, kLevels, read.size));
    return std::nullopt;
  }
  return part;
}

}  // namespace

bool WeaponConfig::LoadAuthored(const std::filesystem::path& file) {
  ContentReader reader(file);
  std::optional<ContentReader::Json> json = reader.ReadObjectFile();
  std::vector<WeaponSt> weapons;
  if (json) {
    reader.WarnUnknownKeys(*json, "", {"weaponSts"});
    reader.ForEachItem(*json, "", "weaponSts", "weapons",
                       [&](const ContentReader::Json& item, const std::string& path) {
                         WeaponSt weapon;
                         // A weapon without a readable key is dropped with all its parts, since
                         // nothing could look it up.
                         if (!reader.IsObject(item, path) || !reader.Field(item, path, "weaponKey", weapon.weaponKey))
                           return;
                         reader.WarnUnknownKeys(item, path, {"weaponKey", "weaponPartConfigs"});
                         reader.ForEachItem(item, path, "weaponPartConfigs", "parts",
                                            [&](const ContentReader::Json& part, const std::string& partPath) {
                                              if (auto read = ReadPart(reader, part, partPath))
                                                weapon.weaponPartConfigs.push_back(*read);
                                            });
                         weapons.push_back(std::move(weapon));
                       });
  }
  // Assigned even when the file could not be read, in which case the table is left empty and
  // earlier contents are gone.
  weaponSts = std::move(weapons);
  return !reader.HadErrors();
}

// Returns a copy, with default values when nothing matches. A missing weapon is logged, a missing
// part is not. If a key occurs twice, the first entry wins.
WeaponPartConfig WeaponConfig::GetWeaponPartConfig(WeaponKey weaponKey, WeaponPartType weaponPartType) const {
  auto weapon = std::find_if(weaponSts.begin(), weaponSts.end(),
                             [weaponKey](const WeaponSt& w) { return w.weaponKey == weaponKey; });
  if (weapon == weaponSts.end()) {
    rs::log::Error("This should not happen");
    return {};
  }
  auto part = std::find_if(weapon->weaponPartConfigs.begin(), weapon->weaponPartConfigs.end(),
                           [weaponPartType](const WeaponPartConfig& p) { return p.partType == weaponPartType; });
  return part == weapon->weaponPartConfigs.end() ? WeaponPartConfig{} : *part;
}

}  // namespace game
