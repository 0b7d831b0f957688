#pragma once
// The base of every living target of a stage (enemies, chests, safes): integer health, damage
// and death events, and a death that happens exactly once. Hits arrive through the entity's
// body pieces, each with its own multiplier.
#include "game/content/keys/body_piece.h"
#include "platform/core/event.h"
#include "platform/core/scene_object.h"

namespace game {

class BaseEntity : public rs::Component {
 public:
  rs::Event<BaseEntity*> OnDead;
  rs::Event<BaseEntity*> OnDamage;
  int maxHealth = 1;
  int currentHealth = 0;

  bool isDead() const { return _isDead; }

  // Its stage has become the current one: the player is on the way to it.
  virtual void StageStarted() {}
  virtual void MoveTo(rs::Transform* target);
  virtual void Die(rs::SceneObject* source, float damageMultiplier);
  virtual void OnDamageTaken(int damage, rs::SceneObject* source, BodyPiece bodyPiece);
  virtual void TakeDamage(int damage, float damageMultiplier, rs::SceneObject* source, BodyPiece bodyPiece);

 protected:
  void OnCreate() override;
  // For entities that replace TakeDamage and die their own way.
  void MarkDead() { _isDead = true; }

 private:
  bool _isDead = false;
};

}  // namespace game
