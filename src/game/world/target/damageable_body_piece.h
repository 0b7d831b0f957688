#pragma once
// A hittable collider of an entity: forwards every hit to its entity with its own multiplier
// (a head piece of 2 or more turns a kill into a head shot).
#include "game/content/keys/body_piece.h"
#include "game/world/damage/i_damageable.h"
#include "game/world/target/base_entity.h"

namespace game {

class DamageableBodyPiece : public rs::Component, public IDamageable {
 public:
  BodyPiece bodyPiece = BodyPiece::NONE;
  float damageMultiplier = 1.0f;
  // The owning entity; when left empty, the nearest one on this object or its ancestors.
  rs::Ref<BaseEntity> baseEntity;

  bool shouldNotTakeExplosiveDamage() const override { return bodyPiece == BodyPiece::HEAD; }
  void TakeDamage(int damage, rs::SceneObject* source) override;
  int SourceObjectHash() const override;

 protected:
  void OnCreate() override;
};

}  // namespace game
