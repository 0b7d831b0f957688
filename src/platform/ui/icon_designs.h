#pragma once
// What an icon of the atlas looks like, and the runtime's own icons: white shapes for tinting,
// "panel_rounded" (nine-slice), "circle", "ring", "white", and "edge_glow" (nine-slice: a soft
// rim that fades inwards, for screen-edge flashes).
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

std::vector<IconDesign> ShapeDesigns();

}  // namespace rs::ui
