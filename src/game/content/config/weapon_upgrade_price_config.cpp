/*
 * Loads what the part levels of each weapon cost and answers price questions from that table.
 * LoadAuthored collects the accepted records, reports the weapon and part pairs left without one,
 * and then puts the new table in place whether or not there were errors. The queries go through
 * Find, which gives null for a pair it does not know, so a missing record reads as not for sale.
 */
#include "game/content/config/weapon_upgrade_price_config.h"

#include "game/content/reading/content_reader.h"
#include "platform/log/log.h"

#include <algorithm>

namespace game {
namespace {

std::optional<WeaponPartPrice> ReadPartPrice(ContentObject& part) {
  WeaponPartPrice price;
  bool read = part.Read("weaponPartType", price.weaponPartType, Need::Required);
  read &= part.Read("priceLevel", price.priceLevel, Need::Required);
  if (!read) return std::nullopt;
  if (price.weaponPartType == WeaponPartType::NONE) {
    part.Reader().Error(part.PathOf("weaponPartType"), "NONE is not a part");
    return std::nullopt;
  }
  // Starts at 1 because element 0 is not a price: {-1, 100, 200} passes, while {0, 100, -5} is
  // refused at level 2 and the whole record is dropped.
  for (size_t level = 1; level < price.priceLevel.size(); ++level) {
    if (price.priceLevel[level] < 0) {
      part.Reader().Error(part.ItemPath("priceLevel", level), "a price cannot be negative");
      return std::nullopt;
    }
  }
  return price;
}

// List is deduced as const in the const methods, so one template serves both the table being
// loaded and the stored one. No match gives list.end(), which the caller must test before
// dereferencing.
template <typename List, typename Key>
auto FindBy(List& list, Key key, Key List::value_type::*member) {
  return std::find_if(list.begin(), list.end(), [&](const auto& item) { return item.*member == key; });
}

}  // namespace

bool WeaponUpgradePriceConfig::LoadAuthored(const std::filesystem::path& file) {
  ContentFile content(file);
  ContentReader& reader = content.Reader();
  ContentObject& root = content.Root();
  std::vector<WeaponPrice> table;
  root.ForEachObject("prices", Need::Required, [&](ContentObject& item, size_t) {
    WeaponPrice weapon;
    const bool named = item.Read("weaponKey", weapon.weaponKey, Need::Required);
    item.ForEachObject("prices", Need::Required, [&](ContentObject& part, size_t) {
      if (std::optional<WeaponPartPrice> price = ReadPartPrice(part)) weapon.prices.push_back(std::move(*price));
    });
    if (named) table.push_back(std::move(weapon));
  });
  // The upgrade checks ask about all four parts of whichever weapon is current; a file that
  // could not be read has said so already.
  if (root.IsObject()) {
    for (WeaponKey key : {WeaponKey::DESERT_EAGLE, WeaponKey::SHOTGUN, WeaponKey::ASSAULT_RIFLE}) {
      auto weapon = FindBy(table, key, &WeaponPrice::weaponKey);
      for (WeaponPartType part : kUpgradeableParts) {
        // The end test comes first so that || skips the search inside a weapon that is not there.
        // Such a weapon is reported four times, once for each part.
        if (weapon == table.end() ||
            FindBy(weapon->prices, part, &WeaponPartPrice::weaponPartType) == weapon->prices.end())
          reader.Error("prices", fmt::format("no price for {} {}: it is not for sale", EnumName(key), EnumName(part)));
      }
    }
  }
  prices = std::move(table);
  return !reader.HadErrors();
}

// The result points into prices and goes stale when LoadAuthored replaces the table, so it must
// not be kept across a load.
const WeaponPartPrice* WeaponUpgradePriceConfig::Find(WeaponKey weaponKey, WeaponPartType weaponPartType) const {
  auto weapon = FindBy(prices, weaponKey, &WeaponPrice::weaponKey);
  if (weapon == prices.end()) return nullptr;
  auto part = FindBy(weapon->prices, weaponPartType, &WeaponPartPrice::weaponPartType);
  return part == weapon->prices.end() ? nullptr : &*part;
}

WeaponPartPrice WeaponUpgradePriceConfig::GetPriceConfig(WeaponKey weaponKey, WeaponPartType weaponPartType) const {
  const WeaponPartPrice* part = Find(weaponKey, weaponPartType);
  return part ? *part : WeaponPartPrice{};
}

bool WeaponUpgradePriceConfig::HasPriceForLevel(WeaponKey weaponKey, WeaponPartType weaponPartType, int level) const {
  return PriceOfLevel(weaponKey, weaponPartType, level).has_value();
}

std::optional<int32_t> WeaponUpgradePriceConfig::PriceOfLevel(WeaponKey weaponKey, WeaponPartType weaponPartType,
                                                              int level) const {
  const WeaponPartPrice* part = Find(weaponKey, weaponPartType);
  // With priceLevel {0, 100, 200, 300}, level 3 gives 300 and level 4 gives nothing. Negative
  // levels are refused before the cast to size_t, which would turn -1 into a huge index.
  if (!part || level < 0 || level >= static_cast<int>(part->priceLevel.size())) return std::nullopt;
  return part->priceLevel[static_cast<size_t>(level)];
}

}  // namespace game
