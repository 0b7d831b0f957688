#pragma once
// What each icon of the atlas looks like, in atlas order.
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/ui/icon_painter.h"

namespace rs::ui {

struct IconDesign {
  std::string name;
  std::function<void(IconPainter&)> paint;
  glm::vec4 border{0.0f};  // nine-slice insets in pixels (left, bottom, right, top)
  float inset = 0.0f;      // pixels trimmed off each side of the cell for the sprite
};

std::vector<IconDesign> IconDesigns(int partLevels, int modeSwitchFrames);

}  // namespace rs::ui
