#pragma once
// WeaponPartType: the part slots of a weapon. Arrays indexed by part type have
// kWeaponPartTypeCount elements, element 0 (NONE) included.
#include "game/content/reading/enum_names.h"

namespace game {

enum class WeaponPartType : int32_t {
  NONE = 0,
  MUZZLE = 1,
  SCOPE = 2,
  MAGAZINE = 3,
  LAUNCHER = 4,
};

inline constexpr size_t kWeaponPartTypeCount = 5;
// Part levels run from 0 (the starting part) to this one (complete).
inline constexpr int32_t kMaxPartLevel = 3;
// The parts that can be bought, in slot order.
inline constexpr std::array<WeaponPartType, 4> kUpgradeableParts = {WeaponPartType::MUZZLE, WeaponPartType::SCOPE,
                                                                    WeaponPartType::MAGAZINE, WeaponPartType::LAUNCHER};

template <>
struct EnumNames<WeaponPartType> {
  static constexpr std::string_view type = "WeaponPartType";
  static constexpr std::array<std::string_view, 5> names = {"NONE", "MUZZLE", "SCOPE", "MAGAZINE", "LAUNCHER"};
};

}  // namespace game
