#include "platform/ui/icon_painter.h"

namespace rs::ui {

IconPainter::IconPainter(int size)
    : _size(size), _pixel(2.0f / static_cast<float>(size)), _rgba(static_cast<size_t>(size) * size, glm::vec4(0.0f)) {}

glm::vec2 IconPainter::PointAt(int px, int py) const {
  // Pixel centres; row 0 is the top of the cell.
  return {(static_cast<float>(px) + 0.5f) * _pixel - 1.0f, 1.0f - (static_cast<float>(py) + 0.5f) * _pixel};
}

template <typename Shade>
void IconPainter::Paint(Shade shade) {
  for (int py = 0; py < _size; ++py)
    for (int px = 0; px < _size; ++px) {
      glm::vec4& dst = _rgba[static_cast<size_t>(py) * _size + px];
      const glm::vec2 p = PointAt(px, py);
      shade(p, [&dst](const Color& c, float coverage) {
        const float a = c.a * coverage;
        if (a <= 0.0f) return;
        dst = glm::vec4(glm::vec3(c) * a, a) + dst * (1.0f - a);  // source over
      });
    }
}

void IconPainter::Shape(const Sdf& sdf, const IconStyle& style) {
  Paint([&](glm::vec2 p, auto over) {
    const float d = sdf(p);
    if (style.shadow > 0.0f) {
      // Seen from a point raised a little, the shape lands a little lower: a shadow below it.
      const float ds = sdf(p + glm::vec2(0.03f, 0.07f));
      over(Color(0.0f, 0.0f, 0.05f, style.shadow), glm::clamp(0.5f - ds / 0.12f, 0.0f, 1.0f));
    }
    if (d > style.outlineWidth + _pixel) return;
    over(style.outline, Coverage(d - style.outlineWidth));
    if (d > _pixel) return;
    const float t = glm::clamp((p.y + 1.0f) * 0.5f, 0.0f, 1.0f);
    Color fill = glm::mix(style.bottom, style.top, t);
    const float depth = glm::clamp(-d / 0.2f, 0.0f, 1.0f);
    fill = Color(glm::vec3(fill) * (0.82f + 0.18f * depth), fill.a);
    over(fill, Coverage(d));
    // Near the top edge: inside, but the point just above is outside.
    const float above = sdf(p + glm::vec2(0.0f, 0.1f));
    const float gloss = Coverage(d + 0.03f) * glm::clamp(above / 0.06f, 0.0f, 1.0f);
    over(Color(1.0f, 1.0f, 1.0f, style.gloss), gloss);
  });
}

void IconPainter::Flat(const Sdf& sdf, const Color& color) {
  Paint([&](glm::vec2 p, auto over) { over(color, Coverage(sdf(p))); });
}

void IconPainter::Soft(const std::function<float(glm::vec2)>& opacity, const Color& color) {
  Paint([&](glm::vec2 p, auto over) { over(color, glm::clamp(opacity(p), 0.0f, 1.0f)); });
}

void IconPainter::WriteTo(rs::Image& atlas, int x, int y) const {
  for (int py = 0; py < _size; ++py)
    for (int px = 0; px < _size; ++px) {
      const glm::vec4& c = _rgba[static_cast<size_t>(py) * _size + px];
      // Straight alpha in the atlas; the renderer blends with source alpha.
      const glm::vec3 rgb = c.a > 0.0f ? glm::vec3(c) / c.a : glm::vec3(1.0f);
      auto byte = [](float v) { return static_cast<uint8_t>(glm::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
      atlas.At(x + px, y + py) = {byte(rgb.r), byte(rgb.g), byte(rgb.b), byte(c.a)};
    }
}

}  // namespace rs::ui
