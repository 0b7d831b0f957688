#pragma once
// The player's health. Only enemy attacks reach it; its death makes the running stage fail.
// There is no guard against a dead player: each further hit raises both events again.
#include "platform/core/event.h"
#include "platform/core/scene_object.h"

namespace game {

class PlayerHealthController : public rs::Component {
 public:
  rs::Event<> OnPlayerDead;
  rs::Event<> OnPlayerTakeDamage;
  int maxHealth = 3;
  int currentHealth = 0;

  bool isDead() const { return currentHealth <= 0; }
  void TakeDamage(int amount);
  // Raises OnPlayerDead without touching health (for scene events).
  void OnDead();

 protected:
  void OnCreate() override { currentHealth = maxHealth; }
};

}  // namespace game
