/*
 * Subtracts hits from a prop's health and reports them through two hooks that do nothing here.
 */
#include "game/world/props/destructible_object.h"

namespace game {

void DestructibleObject::TakeDamage(int damage, rs::SceneObject* source) {
  if (currentHealth <= 0.0f) return;
  // Health is not clamped: 1 minus a hit of 3 leaves -2.
  currentHealth -= static_cast<float>(damage);
  OnDamageTaken(damage, source);
  if (currentHealth <= 0.0f) OnDead(damage, source);
}

void DestructibleObject::OnDead(int, rs::SceneObject*) {}

void DestructibleObject::OnDamageTaken(int, rs::SceneObject*) {}

}  // namespace game
