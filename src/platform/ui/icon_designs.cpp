#include "platform/ui/icon_designs.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/icon_shapes.h"

namespace rs::ui {

using namespace shapes;
using glm::vec2;

std::vector<IconDesign> ShapeDesigns() {
  std::vector<IconDesign> d;
  // White, tinted by the images that show them.
  const Color white{1.0f};
  d.push_back({"panel_rounded",
               [=](IconPainter& p) {
                 p.Flat([](vec2 q) { return Box(q, {0, 0}, {0.96f, 0.96f}, 0.4f); }, white);
               },
               glm::vec4(32.0f)});
  d.push_back({"circle", [=](IconPainter& p) { p.Flat([](vec2 q) { return Circle(q, {0, 0}, 0.96f); }, white); }});
  d.push_back({"ring", [=](IconPainter& p) { p.Flat([](vec2 q) { return Ring(q, {0, 0}, 0.84f, 0.11f); }, white); }});
  // White short of the cell's edges (the sprite is the inner part): the filtered, halved copies
  // of the atlas would otherwise blend it into the edge of the icon beside it.
  d.push_back({"white",
               [=](IconPainter& p) {
                 p.Flat([](vec2 q) { return Box(q, {0, 0}, {0.94f, 0.94f}, 0.0f); }, white);
               },
               glm::vec4(0.0f), 8.0f});
  // A glow along the cell's edges fading to nothing inside; sliced, it rims a screen of any size.
  d.push_back({"edge_glow",
               [=](IconPainter& p) {
                 p.Soft(
                     [](vec2 q) {
                       const float inside = std::min(1.0f - std::abs(q.x), 1.0f - std::abs(q.y)) / 0.9f;
                       const float fade = glm::clamp(1.0f - inside, 0.0f, 1.0f);
                       return fade * fade;
                     },
                     white);
               },
               glm::vec4(60.0f)});
  return d;
}

}  // namespace rs::ui
