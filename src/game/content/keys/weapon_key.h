/*
 * Numbers the weapons and lists their names in the same order, so the enum and the array must
 * change together.
 */
#pragma once
// WeaponKey: the weapons.
#include "game/content/reading/enum_names.h"

namespace game {

enum class WeaponKey : int32_t {
  NONE = 0,
  DESERT_EAGLE = 1,
  SHOTGUN = 2,
  ASSAULT_RIFLE = 3,
};

template <>
struct EnumNames<WeaponKey> {
  static constexpr std::string_view type = "WeaponKey";
  static constexpr std::array<std::string_view, 4> names = {"NONE", "DESERT_EAGLE", "SHOTGUN", "ASSAULT_RIFLE"};
};

}  // namespace game
