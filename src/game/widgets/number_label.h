#pragma once
// Writes a whole number into a label in place, into the string the label already holds, so a
// label that changes every hit or every coin does not build a new string each time.
#include <cstdint>

#include "platform/ui/text.h"

namespace game::hud {

void SetNumberText(rs::ui::Text& text, int32_t value);

}  // namespace game::hud
