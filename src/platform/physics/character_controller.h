#pragma once
// Holds the player root: a kinematic capsule that follows the root's transform. The game moves
// that transform itself; nothing here moves it in response to collisions.
#include "platform/physics/capsule_collider.h"

namespace rs::physics {

class CharacterController : public CapsuleCollider {
 public:
  CharacterController();
  bool HoldsKinematic() const override { return true; }
};

}  // namespace rs::physics
