#pragma once
// A marker on a weapon model: the upgrade screen anchors the slot button of this part type here.
#include "game/content/keys/weapon_part_type.h"
#include "platform/core/component.h"

namespace game {

class UpgradeSlotUIRef : public rs::Component {
 public:
  WeaponPartType upgradeSlotType = WeaponPartType::NONE;
};

}  // namespace game
