#pragma once
// A barrel that blows up when shot to pieces, damaging everything around it with fall-off. A
// barrel caught in another blast goes off inside that blast, so rows of barrels chain.
#include "game/world/props/destructible_object.h"
#include "game/world/props/prop_tuning.h"
#include "platform/core/ref.h"

namespace rs {
class ParticleSystem;
}

namespace game {

class ExplosiveBarrel : public DestructibleObject {
 public:
  // The blast effect, a child until the barrel goes off; it outlives the barrel briefly.
  rs::Ref<rs::ParticleSystem> boomParticle;
  // From props.json through the template, a level placement's over them.
  BarrelTuning tuning;

  static constexpr float kParticleLifeSeconds = 4.0f;

 protected:
  void OnDead(int damage, rs::SceneObject* source) override;
};

}  // namespace game
