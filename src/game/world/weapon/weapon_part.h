#pragma once
// One alternative part model on a weapon (a muzzle, scope, magazine or launcher of one upgrade
// level). The weapon groups its parts by type and shows exactly one per type; the subclasses
// give each type its own way of sliding on and falling off.
#include <glm/vec3.hpp>

#include "game/content/keys/weapon_part_type.h"
#include "platform/core/ref.h"
#include "platform/core/scene_object.h"

namespace game {

class WeaponRoot;

class WeaponPart : public rs::Component {
 public:
  rs::Ref<WeaponRoot> weaponRoot;
  WeaponPartType weaponPartType = WeaponPartType::NONE;

  // Base answer: the part's own object is active, whatever its parents are.
  virtual bool isPartActive() const;
  // Stores the weapon and listens to its shots.
  virtual void SetWeaponRoot(WeaponRoot* weapon);
  virtual void OnWeaponFired(glm::vec3 point);
  virtual void ActivateWithAnimation() {}
  virtual void ActivatePart();
  virtual void DisablePart();

 protected:
  void OnDestroy() override;

  // The slide-on after a purchase: the part appears at its rest position plus `startOffset`
  // and slides back over 0.75 s of real time. The rest position is the local position the part
  // had when its object was first activated (recorded by OnCreate).
  void SlideIn(const glm::vec3& startOffset);
  void OnCreate() override;

  glm::vec3 _awakePos{0.0f};
};

}  // namespace game
