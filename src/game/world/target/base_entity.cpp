#include "game/world/target/base_entity.h"

namespace game {

void BaseEntity::OnCreate() { currentHealth = maxHealth; }

void BaseEntity::MoveTo(rs::Transform*) {}
void BaseEntity::Die(rs::SceneObject*, float) {}
void BaseEntity::OnDamageTaken(int, rs::SceneObject*, BodyPiece) {}

void BaseEntity::TakeDamage(int damage, float damageMultiplier, rs::SceneObject* source, BodyPiece bodyPiece) {
  if (damage == 0 || _isDead) return;
  const int applied = static_cast<int>(static_cast<float>(damage) * damageMultiplier);  // towards zero
  currentHealth -= applied;
  OnDamageTaken(applied, source, bodyPiece);
  OnDamage.Raise(this);
  if (currentHealth > 0) return;
  // Die runs while isDead is still false, so what it raises arrives before OnDead.
  Die(source, damageMultiplier);
  _isDead = true;
  OnDead.Raise(this);
}

}  // namespace game
