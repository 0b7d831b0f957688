#pragma once
// A safe among a stage's enemies: each hit opens its door a little further and spins its
// handle; the last one swings the door wide and the money inside is gone (thrown as coins).
#include "game/world/target/money_box.h"

namespace game {

class SafeBox : public MoneyBox {
 public:
  rs::Ref<rs::SceneObject> moneyRoot;
  rs::Ref<rs::Transform> handle;

  void OnDamageTaken(int damage, rs::SceneObject* source, BodyPiece bodyPiece) override;
  void Die(rs::SceneObject* source, float damageMultiplier) override;

  // Degrees per frame.
  float handleAngularSpeed() const { return _handleAngularSpeed; }

 protected:
  void LateUpdate() override;

 private:
  float _handleAngularSpeed = 0.0f;
};

}  // namespace game
