#pragma once
// Paints one cell of the icon atlas from signed-distance shapes, anti-aliased by their distance.
// Shape() gives the house style: a soft drop shadow, a dark outline, a vertical gradient fill
// darkening towards the edges and a highlight along the top edge. Flat() adds a detail layer.
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "platform/image/image.h"
#include "platform/ui/color.h"

namespace rs::ui {

using Sdf = std::function<float(glm::vec2)>;

struct IconStyle {
  Color top{1.0f};
  Color bottom{0.8f, 0.8f, 0.8f, 1.0f};
  Color outline{0.09f, 0.09f, 0.13f, 1.0f};
  float outlineWidth = 0.07f;
  float shadow = 0.35f;  // opacity of the drop shadow
  float gloss = 0.35f;   // opacity of the top-edge highlight
};

class IconPainter {
 public:
  // A transparent cell `size` pixels square.
  explicit IconPainter(int size);

  void Shape(const Sdf& sdf, const IconStyle& style);
  void Flat(const Sdf& sdf, const Color& color);
  // A layer of `color` whose opacity at each point is `opacity` (0..1): soft glows and fades.
  void Soft(const std::function<float(glm::vec2)>& opacity, const Color& color);
  // Writes the cell, composited so far, into the atlas.
  void WriteTo(rs::Image& atlas, int x, int y) const;

 private:
  template <typename Shade>
  void Paint(Shade shade);
  glm::vec2 PointAt(int px, int py) const;
  float Coverage(float distance) const { return glm::clamp(0.5f - distance / _pixel, 0.0f, 1.0f); }

  int _size;
  float _pixel;                  // one pixel in icon units
  std::vector<glm::vec4> _rgba;  // premultiplied
};

}  // namespace rs::ui
