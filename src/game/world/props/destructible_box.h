#pragma once
// A crate made of loose boards held in place until it breaks; then the boards fly apart from
// the point of the killing hit and the wreck is cleared after a while.
#include "game/world/props/destructible_object.h"
#include "game/world/props/loose_bodies.h"
#include "game/world/props/prop_tuning.h"

namespace game {

class DestructibleBox : public DestructibleObject {
 public:
  // Left empty: every rigid body on the box and under it.
  loose_bodies::Bodies pieces;
  // From props.json through the template, a level placement's over them.
  BoxTuning tuning;

  static constexpr float kBurstForce = 10.0f;
  static constexpr float kBurstRadius = 10.0f;
  static constexpr float kBurstUpwards = 2.0f;
  static constexpr float kClearAfterSeconds = 5.0f;

 protected:
  void OnCreate() override;
  void OnDead(int damage, rs::SceneObject* source) override;
};

}  // namespace game
