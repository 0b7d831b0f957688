#pragma once
// A hazard (a drop below the floor, a crusher): whatever damageable thing touches it dies.
#include "platform/core/component.h"

namespace game {

class KillerCollider : public rs::Component {
 public:
  static constexpr int kKillDamage = 99999;

 protected:
  void OnCollisionBegin(const rs::Collision& collision) override;
};

}  // namespace game
