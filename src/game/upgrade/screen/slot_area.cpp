/*
 * Finds, for x and y separately, the range in which a slot's centre keeps its whole reach inside
 * the area.
 */
#include "game/upgrade/screen/slot_area.h"

#include <algorithm>

namespace game {

namespace {

// An area of 0..100 and a reach of -10..30 allow 10..70, so 90 becomes 70.
float KeepInside(float areaMin, float areaMax, float reachMin, float reachMax, float at) {
  const float lowest = areaMin - reachMin;
  const float highest = areaMax - reachMax;
  // std::clamp requires its low bound not to exceed its high one.
  if (lowest > highest) return (lowest + highest) * 0.5f;
  return std::clamp(at, lowest, highest);
}

}  // namespace

glm::vec2 KeepSlotInside(const rs::ui::Rect& area, const rs::ui::Rect& reach, glm::vec2 at) {
  return {KeepInside(area.min.x, area.max.x, reach.min.x, reach.max.x, at.x),
          KeepInside(area.min.y, area.max.y, reach.min.y, reach.max.y, at.y)};
}

}  // namespace game
