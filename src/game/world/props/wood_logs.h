#pragma once
// A pile of logs behind a gate: when it breaks the gate swings up, the logs drop free and a
// pusher at the back rolls them out; a few seconds later they shrink away with the pile.
#include "game/world/props/destructible_object.h"
#include "game/world/props/loose_bodies.h"
#include "game/world/props/prop_tuning.h"
#include "platform/core/ref.h"

namespace rs {
class Transform;
}

namespace game {

class WoodLogs : public DestructibleObject {
 public:
  // Left empty: every rigid body on the pile and under it, the pusher's apart.
  loose_bodies::Bodies logs;
  rs::Ref<rs::Transform> lid;
  rs::Ref<rs::Transform> helperCollider;
  // From props.json through the template, a level placement's over them.
  LogPileTuning tuning;

  static constexpr float kLidSeconds = 0.4f;
  static constexpr float kHelperZ = 0.35f;
  static constexpr float kHelperSeconds = 1.0f;
  static constexpr float kShrinkAfterRealSeconds = 5.0f;
  static constexpr float kShrinkSeconds = 0.5f;
  static constexpr float kRemoveAfterShrinkRealSeconds = 0.55f;

 protected:
  void OnCreate() override;
  void OnDead(int damage, rs::SceneObject* source) override;

 private:
  rs::Routine ClearAway();
};

}  // namespace game
