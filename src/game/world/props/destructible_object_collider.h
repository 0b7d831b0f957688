#pragma once
// A further hittable collider of a prop (a log pile's gate and posts): shots and blasts that
// reach it damage the prop, which counts as one target per blast.
#include "game/world/props/destructible_object.h"
#include "platform/core/ref.h"

namespace game {

class DestructibleObjectCollider : public rs::Component, public IDamageable {
 public:
  // The prop; when left empty, the nearest one on this object or its ancestors.
  rs::Ref<DestructibleObject> destructibleObject;

  void TakeDamage(int damage, rs::SceneObject* source) override;
  int SourceObjectHash() const override;

 protected:
  void OnCreate() override;
};

}  // namespace game
