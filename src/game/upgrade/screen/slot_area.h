#pragma once
// Where an upgrade slot stands on the screen: over its part's marker, moved only as far as it
// takes for the whole slot, held open with its row of level icons and its bubble, to stay inside
// the free area (on the screen and clear of the HUD's bars).
#include <glm/vec2.hpp>

#include "platform/ui/rect.h"

namespace game {

// `reach` is what the slot covers around its centre, in screen pixels; on an axis where the
// area is narrower than the reach, the slot stands at the middle of the area.
glm::vec2 KeepSlotInside(const rs::ui::Rect& area, const rs::ui::Rect& reach, glm::vec2 at);

}  // namespace game
