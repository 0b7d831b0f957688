#include "game/target/destructible/killer_collider.h"

#include "game/target/i_damageable.h"
#include "platform/core/collision.h"
#include "platform/core/scene_object.h"

namespace game {

void KillerCollider::OnCollisionBegin(const rs::Collision& collision) {
  // Only the touching object itself: a collider whose damageable sits on a parent is spared.
  if (!collision.other) return;
  if (IDamageable* damageable = collision.other->GetComponent<IDamageable>())
    damageable->TakeDamage(kKillDamage, &Object());
}

}  // namespace game
