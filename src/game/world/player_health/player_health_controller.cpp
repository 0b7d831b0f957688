/*
 * Lowers health by the damage, then raises the damage event before any death event.
 */
#include "game/world/player_health/player_health_controller.h"

namespace game {

void PlayerHealthController::TakeDamage(int amount) {
  currentHealth -= amount;
  OnPlayerTakeDamage.Raise();
  if (currentHealth <= 0) OnPlayerDead.Raise();
}

void PlayerHealthController::OnDead() { OnPlayerDead.Raise(); }

}  // namespace game
