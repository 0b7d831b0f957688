/*
 * Gives weapon parts their shared behaviour: WeaponRoot ties itself to them through SetWeaponRoot
 * and shows or hides them by switching their object, while subclasses can call SlideIn for an
 * entrance that ends at the position recorded on creation.
 */
#include "game/world/weapon/weapon_part.h"

#include "game/world/weapon/weapon_root.h"
#include "platform/core/world.h"
#include "platform/tween/tween_system.h"

namespace game {

namespace {
constexpr float kSlideInSeconds = 0.75f;
}

bool WeaponPart::isPartActive() const { return Object().ActiveSelf(); }

void WeaponPart::SetWeaponRoot(WeaponRoot* weapon) {
  // The old subscription goes first, so a part set twice on the same weapon still hears a shot
  // once.
  if (WeaponRoot* old = weaponRoot.Get()) old->OnWeaponFired.Unsubscribe(this, &WeaponPart::OnWeaponFired);
  weaponRoot = weapon;
  if (weapon) weapon->OnWeaponFired.Subscribe(this, &WeaponPart::OnWeaponFired);
}

void WeaponPart::OnWeaponFired(glm::vec3) {}

void WeaponPart::ActivatePart() { Object().SetActive(true); }

void WeaponPart::DisablePart() { Object().SetActive(false); }

void WeaponPart::OnCreate() { _awakePos = GetTransform().LocalPosition(); }

void WeaponPart::OnDestroy() {
  if (WeaponRoot* weapon = weaponRoot.Get()) weapon->OnWeaponFired.Unsubscribe(this, &WeaponPart::OnWeaponFired);
}

void WeaponPart::SlideIn(const glm::vec3& startOffset) {
  Object().SetActive(true);  // a first activation records the rest position before the move
  rs::Transform& transform = GetTransform();
  auto& tweens = GetWorld().System<rs::tween::TweenSystem>();
  // A slide still running would otherwise fight the new one over the local position.
  tweens.KillTweensOf(transform);
  transform.SetLocalPosition(transform.LocalPosition() + startOffset);
  tweens.MoveLocal(transform, _awakePos, kSlideInSeconds).SetUpdate(true);
}

}  // namespace game
