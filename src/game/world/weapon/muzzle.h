#pragma once
// A muzzle part: slides on along the barrel, falls off sideways, and flashes on every shot
// while it is the muzzle shown.
#include "game/world/weapon/falling_weapon_part.h"

namespace game {

class Muzzle : public FallingWeaponPart {
 public:
  Muzzle() : FallingWeaponPart({0.0f, 0.0f, 5.0f}, FallOffStyle::TumbleAside) {
    weaponPartType = WeaponPartType::MUZZLE;
  }

  rs::Ref<rs::ParticleSystem> muzzleFireEffect;

  void OnWeaponFired(glm::vec3 point) override;
};

}  // namespace game
