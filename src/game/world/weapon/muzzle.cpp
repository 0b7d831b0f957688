/*
 * Plays the fire effect per shot while the part counts as shown.
 */
#include "game/world/weapon/muzzle.h"

namespace game {

void Muzzle::OnWeaponFired(glm::vec3) {
  if (!isPartActive()) return;
  if (rs::ParticleSystem* effect = muzzleFireEffect.Get()) effect->Play();
}

}  // namespace game
