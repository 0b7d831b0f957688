/*
 * Handles a barrel's death: the effect is detached and played, the blast deals its damage, then
 * the barrel goes and the effect follows later.
 */
#include "game/world/props/explosive_barrel.h"

#include "game/world/damage/game_utils.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/render/particle_system.h"

namespace game {

void ExplosiveBarrel::OnDead(int, rs::SceneObject*) {
  rs::ParticleSystem* boom = boomParticle.Get();
  if (boom) {
    boom->GetTransform().SetParent(nullptr, /*worldPositionStays=*/true);
    boom->Play();
  } else {
    rs::log::Error("Explosive barrel \"{}\" has no boomParticle", Object().Name());
  }
  // Health is already 0 or below here, so TakeDamage ignores a chained blast that reaches back to
  // this barrel.
  GameUtils::ExplosiveDamage(GetTransform().Position(), tuning.damageOnExplosion, tuning.damageRadius,
                             tuning.damageFallOffScale, Object(),
                             /*ignoreSameSources=*/true);
  if (boom) GetWorld().Destroy(boom->Object(), kParticleLifeSeconds);
  GetWorld().Destroy(Object());
}

}  // namespace game
