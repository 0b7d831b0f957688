#pragma once
// The base of the props a shot can break (boxes, barrels, log piles): floating-point health, no
// multiplier, no events and no money. A prop dies once, on the hit that takes its health to 0
// or below, and ignores every hit after that; one authored with no health is dead from the start.
#include "game/world/damage/i_damageable.h"
#include "platform/core/component.h"

namespace game {

class DestructibleObject : public rs::Component, public IDamageable {
 public:
  float maxHealth = 1.0f;
  float currentHealth = 0.0f;

  bool isDead() const { return currentHealth <= 0.0f; }

  void TakeDamage(int damage, rs::SceneObject* source) override;
  int SourceObjectHash() const override { return static_cast<int>(Slot()); }

 protected:
  void OnCreate() override { currentHealth = maxHealth; }
  // The hit that killed the prop; `source` is what dealt it, valid for the call.
  virtual void OnDead(int damage, rs::SceneObject* source);
  // Every hit taken while alive, a hit of 0 included, before OnDead.
  virtual void OnDamageTaken(int damage, rs::SceneObject* source);
};

}  // namespace game
