/*
 * Numbers the projectile templates and pairs value i with names[i], so a new value needs its name
 * at the same position.
 */
#pragma once
// ProjectileKey: the projectile templates.
#include "game/content/reading/enum_names.h"

namespace game {

enum class ProjectileKey : int32_t {
  NONE = 0,
  GUN = 1,
  SHOTGUN = 2,
  RIFLE = 3,
  ROCKET = 4,
};

template <>
struct EnumNames<ProjectileKey> {
  static constexpr std::string_view type = "ProjectileKey";
  static constexpr std::array<std::string_view, 5> names = {"NONE", "GUN", "SHOTGUN", "RIFLE", "ROCKET"};
};

}  // namespace game
