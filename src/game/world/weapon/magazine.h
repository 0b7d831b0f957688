#pragma once
// A magazine part: rises on from below; when replaced it simply disappears.
#include "game/world/weapon/weapon_part.h"

namespace game {

class Magazine : public WeaponPart {
 public:
  Magazine() { weaponPartType = WeaponPartType::MAGAZINE; }

  void ActivateWithAnimation() override;
};

}  // namespace game
