#include "game/world/props/killer_collider.h"

#include "game/world/damage/i_damageable.h"
#include "platform/core/collision.h"
#include "platform/core/scene_object.h"

namespace game {

void KillerCollider::OnCollisionBegin(const rs::Collision& collision) {
  // Only the object of the collider that touched: one whose damageable sits on a parent is
  // spared.
  rs::SceneObject* other = collision.otherCollider ? &collision.otherCollider->Object() : collision.other;
  if (!other) return;
  if (IDamageable* damageable = other->GetComponent<IDamageable>()) damageable->TakeDamage(kKillDamage, &Object());
}

}  // namespace game
