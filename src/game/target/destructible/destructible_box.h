#pragma once
// A crate made of loose pieces held in place until it breaks; then the pieces fly apart from
// the point of the killing hit and the wreck is cleared after a while.
#include <vector>

#include "game/target/destructible/destructible_object.h"
#include "platform/core/ref.h"

namespace rs::physics {
class RigidBody;
}

namespace game {

class DestructibleBox : public DestructibleObject {
 public:
  std::vector<rs::Ref<rs::physics::RigidBody>> pieces;

  static constexpr float kBurstForce = 10.0f;
  static constexpr float kBurstRadius = 10.0f;
  static constexpr float kBurstUpwards = 2.0f;
  static constexpr float kClearAfterSeconds = 5.0f;

 protected:
  void OnCreate() override;
  void OnDead(int damage, rs::SceneObject* source) override;
};

}  // namespace game
