#pragma once
// Marks an object of the slot template as one level option of the row. It carries nothing.
#include "platform/core/component.h"

namespace game::UI::Upgrade {

class UpgradeOptionUI : public rs::Component {};

}  // namespace game::UI::Upgrade
