#pragma once
// A scope part: drops on from above and falls off sideways.
#include "game/world/weapon/falling_weapon_part.h"

namespace game {

class Scope : public FallingWeaponPart {
 public:
  Scope() : FallingWeaponPart({0.0f, 5.0f, 0.0f}, FallOffStyle::TumbleAside) { weaponPartType = WeaponPartType::SCOPE; }
};

}  // namespace game
