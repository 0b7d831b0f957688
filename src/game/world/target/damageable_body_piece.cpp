#include "game/world/target/damageable_body_piece.h"

#include "platform/log/check.h"

namespace game {

void DamageableBodyPiece::OnCreate() {
  if (!baseEntity) baseEntity = Object().GetComponentInParent<BaseEntity>();
  RS_CHECK(baseEntity, "Body piece \"{}\" belongs to no entity", Object().Name());
}

void DamageableBodyPiece::TakeDamage(int damage, rs::SceneObject* source) {
  if (BaseEntity* entity = baseEntity.Get()) entity->TakeDamage(damage, damageMultiplier, source, bodyPiece);
}

int DamageableBodyPiece::SourceObjectHash() const {
  // A tracked object's slot is unique among live objects and stays put for its life.
  const rs::Tracked* owner = baseEntity.Get();
  if (!owner) owner = this;
  return static_cast<int>(owner->Slot());
}

}  // namespace game
