#pragma once
// A rocket launcher part: rises on from below and drops straight down when replaced.
#include "game/world/weapon/falling_weapon_part.h"

namespace game {

class Launcher : public FallingWeaponPart {
 public:
  Launcher() : FallingWeaponPart({0.0f, -5.0f, 0.0f}, FallOffStyle::DropDown) {
    weaponPartType = WeaponPartType::LAUNCHER;
  }
};

}  // namespace game
