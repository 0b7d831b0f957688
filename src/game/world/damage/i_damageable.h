#pragma once
// What a shot, a blast or a killer collider can hurt.
#include "platform/core/scene_object.h"

namespace game {

class IDamageable {
 public:
  virtual ~IDamageable() = default;
  // Only a head piece says yes; the blast routine does not ask (a head caught in a blast is hurt
  // like any other piece).
  virtual bool shouldNotTakeExplosiveDamage() const { return false; }
  // `source` (the projectile, the exploding object, the killer collider) is valid for the call.
  virtual void TakeDamage(int damage, rs::SceneObject* source) = 0;
  // The same for every piece of one entity, different between live entities: a blast damages
  // each entity once.
  virtual int SourceObjectHash() const = 0;
};

}  // namespace game
