/*
 * Passes hits on this collider to the prop it belongs to and answers with the prop's hash, so both
 * count as the same target.
 */
#include "game/world/props/destructible_object_collider.h"

#include "platform/core/scene_object.h"
#include "platform/log/check.h"

namespace game {

void DestructibleObjectCollider::OnCreate() {
  if (!destructibleObject) destructibleObject = Object().GetComponentInParent<DestructibleObject>();
  RS_CHECK(destructibleObject, "Prop collider \"{}\" belongs to no destructible prop", Object().Name());
}

void DestructibleObjectCollider::TakeDamage(int damage, rs::SceneObject* source) {
  if (DestructibleObject* prop = destructibleObject.Get()) prop->TakeDamage(damage, source);
}

int DestructibleObjectCollider::SourceObjectHash() const {
  const DestructibleObject* prop = destructibleObject.Get();
  // When the prop no longer resolves, the component's own slot stands in, and TakeDamage drops the
  // hit.
  return prop ? prop->SourceObjectHash() : static_cast<int>(Slot());
}

}  // namespace game
