#pragma once
// The price of every level of every part of every weapon. Authored in
// content/data/weapon_upgrade_price_config.json.
#include "game/content/keys/weapon_key.h"
#include "game/content/keys/weapon_part_type.h"
#include "platform/core/ref.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace game {

// priceLevel[L] is the price of buying level L; element 0 is never a price. A part can rise to
// level L only while L < priceLevel.size(), so a part that is not for sale has 0 or 1 elements.
struct WeaponPartPrice {
  WeaponPartType weaponPartType = WeaponPartType::NONE;
  std::vector<int32_t> priceLevel;
};

struct WeaponPrice {
  WeaponKey weaponKey = WeaponKey::NONE;
  std::vector<WeaponPartPrice> prices;
};

class WeaponUpgradePriceConfig : public rs::Tracked {
 public:
  static constexpr std::string_view kAuthoredFile = "data/weapon_upgrade_price_config.json";

  WeaponUpgradePriceConfig() = default;
  explicit WeaponUpgradePriceConfig(std::vector<WeaponPrice> table) : prices(std::move(table)) {}

  // Reads the authored table. A faulty record is logged (file and JSON path) and left out, so
  // its part is not for sale; so is every part of a weapon the table leaves out (logged too).
  // False when anything was wrong.
  bool LoadAuthored(const std::filesystem::path& file);

  // A copy of the part's prices for the weapon; an empty record (not for sale) when the table
  // has none.
  WeaponPartPrice GetPriceConfig(WeaponKey weaponKey, WeaponPartType weaponPartType) const;
  bool HasPriceForLevel(WeaponKey weaponKey, WeaponPartType weaponPartType, int level) const;
  // The price of buying `level` of the part, when it is for sale; copies nothing, so the
  // upgrade screen can ask it every frame.
  std::optional<int32_t> PriceOfLevel(WeaponKey weaponKey, WeaponPartType weaponPartType, int level) const;

 private:
  const WeaponPartPrice* Find(WeaponKey weaponKey, WeaponPartType weaponPartType) const;

  std::vector<WeaponPrice> prices;
};

}  // namespace game
