#pragma once
// Appends a widget's triangles to the frame's draw list. Geometry is given in the widget's local
// units; the writer maps it through the widget's matrix to screen pixels (y up) and flips to the
// draw list's top-left, y-down convention. Consecutive geometry with the same texture shares one
// draw command.
#include <glm/glm.hpp>

#include "platform/image/draw_list.h"
#include "platform/ui/color.h"

namespace rs::ui {

class DrawListWriter {
 public:
  DrawListWriter(DrawList& list, float screenHeight) : _list(list), _screenHeight(screenHeight) {}

  void SetMatrix(const glm::mat4& localToScreen) { _matrix = localToScreen; }
  // Texture for the geometry that follows: a CPU atlas, a renderer texture, or neither (plain colour).
  void SetTexture(const rs::Image* image, TextureId texture = {});

  // Returns the index of the new vertex.
  uint32_t Vertex(glm::vec2 local, glm::vec2 uv, uint32_t rgba);
  void Triangle(uint32_t a, uint32_t b, uint32_t c);
  // An axis-aligned quad in local units; uv = u0, v0 (at max.y), u1, v1 (at min.y).
  void Quad(glm::vec2 min, glm::vec2 max, glm::vec4 uv, uint32_t rgba);

 private:
  DrawCommand& Command();
  UiVertex At(glm::vec2 local, glm::vec2 uv, uint32_t rgba) const;

  DrawList& _list;
  float _screenHeight;
  glm::mat4 _matrix{1.0f};
  const rs::Image* _image = nullptr;
  TextureId _texture;
};

}  // namespace rs::ui
