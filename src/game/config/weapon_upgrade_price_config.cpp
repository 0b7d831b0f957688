/*
 * Reads the price of each weapon part's levels from JSON and answers whether a level has a price.
 * Bad entries are reported and left out, then the finished table is checked for gaps. The new
 * table replaces the old one even after errors, and the result of LoadAuthored says whether there
 * were any.
 */
#include "game/config/weapon_upgrade_price_config.h"

#include "game/shared/content_reader.h"
#include "platform/log/log.h"

#include <algorithm>

namespace game {
namespace {

std::optional<WeaponPartPrice> ReadPartPrice(ContentReader& reader, const ContentReader::Json& json,
                                             const std::string& path) {
  WeaponPartPrice part;
  if (!reader.IsObject(json, path) || !reader.Field(json, path, "weaponPartType", part.weaponPartType) ||
      !reader.Field(json, path, "priceLevel", part.priceLevel))
    return std::nullopt;
  reader.WarnUnknownKeys(json, path, {"weaponPartType", "priceLevel"});
  if (part.weaponPartType == WeaponPartType::NONE) {
    reader.Error(ContentReader::Member(path, "weaponPartType"), "NONE is not a part");
    return std::nullopt;
  }
  // Starts at 1, so the entry for level 0 is not checked. With prices 0, 50, -5 the error names
  // index 2 and the whole part is dropped.
  for (size_t level = 1; level < part.priceLevel.size(); ++level) {
    if (part.priceLevel[level] < 0) {
      reader.Error(ContentReader::Item(ContentReader::Member(path, "priceLevel"), level), "a price cannot be negative");
      return std::nullopt;
    }
  }
  return part;
}

// Finds the first item whose given member equals the key, or end(). List is deduced as const or
// not, so it serves both the table being loaded and the const lookups.
template <typename List, typename Key>
auto FindBy(List& list, Key key, Key List::value_type::*member) {
  return std::find_if(list.begin(), list.end(), [&](const auto& item) { return item.*member == key; });
}

}  // namespace

bool WeaponUpgradePriceConfig::LoadAuthored(const std::filesystem::path& file) {
  ContentReader reader(file);
  std::optional<ContentReader::Json> json = reader.ReadObjectFile();
  std::vector<WeaponPrice> table;
  if (json) {
    reader.WarnUnknownKeys(*json, "", {"prices"});
    reader.ForEachItem(*json, "", "prices", "weapons", [&](const ContentReader::Json& item, const std::string& path) {
      WeaponPrice weapon;
      if (!reader.IsObject(item, path) || !reader.Field(item, path, "weaponKey", weapon.weaponKey)) return;
      reader.WarnUnknownKeys(item, path, {"weaponKey", "prices"});
      reader.ForEachItem(item, path, "prices", "part prices",
                         [&](const ContentReader::Json& part, const std::string& partPath) {
                           if (auto read = ReadPartPrice(reader, part, partPath))
                             weapon.prices.push_back(std::move(*read));
                         });
      table.push_back(std::move(weapon));
    });
    // The upgrade checks ask about all four parts of whichever weapon is current.
    for (WeaponKey key : {WeaponKey::DESERT_EAGLE, WeaponKey::SHOTGUN, WeaponKey::ASSAULT_RIFLE}) {
      auto weapon = FindBy(table, key, &WeaponPrice::weaponKey);
      for (WeaponPartType part : kUpgradeableParts) {
        // The test for a missing weapon has to come first, as the second half dereferences the
        // iterator. A weapon that is absent altogether is reported once for each part.
        if (weapon == table.end() ||
            FindBy(weapon->prices, part, &WeaponPartPrice::weaponPartType) == weapon->prices.end())
          reader.Error("prices", fmt::format("no price for {} {}: it is not for sale", EnumName(key), EnumName(part)));
      }
    }
  }
  prices = std::move(table);
  return !reader.HadErrors();
}

// An unknown weapon or part gives a default price entry, without a log message.
WeaponPartPrice WeaponUpgradePriceConfig::GetPriceConfig(WeaponKey weaponKey, WeaponPartType weaponPartType) const {
  auto weapon = FindBy(prices, weaponKey, &WeaponPrice::weaponKey);
  if (weapon == prices.end()) return {};
  auto part = FindBy(weapon->prices, weaponPartType, &WeaponPartPrice::weaponPartType);
  return part == weapon->prices.end() ? WeaponPartPrice{} : *part;
}

// The list is indexed by level: three prices cover levels 0, 1 and 2, and level 3 gives false. The
// size is cast to int to keep the comparison signed; callers are expected to pass a level of 0 or
// more.
bool WeaponUpgradePriceConfig::HasPriceForLevel(WeaponKey weaponKey, WeaponPartType weaponPartType, int level) const {
  return level < static_cast<int>(GetPriceConfig(weaponKey, weaponPartType).priceLevel.size());
}

}  // namespace game
