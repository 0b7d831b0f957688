#pragma once
// A part with its own shown flag that, when replaced, drops its model off the weapon before it
// hides: the flag clears at once, the object stays active until the model has landed. The
// muzzle and the scope tumble off sideways with a hop; the launcher tumbles straight down.
#include <glm/vec3.hpp>

#include "game/world/weapon/weapon_part.h"
#include "platform/render/particle_system.h"

namespace game {

enum class FallOffStyle {
  TumbleAside,  // hop up and land 1 unit below and 1 unit to the part's right, after 1 s
  DropDown,     // fall 1 unit straight down in 0.75 s
};

class FallingWeaponPart : public WeaponPart {
 public:
  rs::Ref<rs::ParticleSystem> disableParticle;  // optional, played as the model falls

  bool isPartActive() const override { return _isPartActive; }
  void ActivateWithAnimation() override;
  void ActivatePart() override;
  void DisablePart() override;

 protected:
  FallingWeaponPart(const glm::vec3& slideInOffset, FallOffStyle fallOffStyle)
      : _slideInOffset(slideInOffset), _fallOffStyle(fallOffStyle) {}

  bool _isPartActive = false;

 private:
  void FallOff(rs::Transform& source);

  glm::vec3 _slideInOffset;
  FallOffStyle _fallOffStyle;
};

}  // namespace game
