#pragma once
// Money paid so far towards the next level of one part; saved with GameData, so a partial
// payment survives a won level (and an evolve: it then counts for the same part of the new weapon).
#include "game/content/keys/weapon_part_type.h"
#include "game/content/signals/runtime_data.h"

namespace game {

struct PurchaseProgress {
  WeaponPartType weaponPartType = WeaponPartType::NONE;
  int32_t currentMoney = 0;
  bool operator==(const PurchaseProgress&) const = default;
};

// Saved as the record "PurchaseProgress" with the two fields in order.
rs::serial::Value ToSaved(const PurchaseProgress& progress);
bool FromSaved(const rs::serial::Value& saved, PurchaseProgress& out, SavedValueError& error);

}  // namespace game
