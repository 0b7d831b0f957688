#pragma once
// A chest among a stage's enemies: shots knock coins out of it and the last one flips its lid
// open backwards.
#include "game/world/target/money_box.h"

namespace game {

class ChestBox : public MoneyBox {
 public:
  void Die(rs::SceneObject* source, float damageMultiplier) override;
};

}  // namespace game
