#pragma once
// What the UI hands the renderer each frame: screen-space triangles in pixels (origin at the
// top-left, y down), in drawing order, batched by texture and clip rectangle.
#include <cstdint>
#include <vector>

#include "platform/image/image.h"

namespace rs::ui {

struct UiVertex {
  float x, y;     // pixels
  float u, v;     // texture coordinates, 0..1, v down
  uint32_t rgba;  // colour multiplied with the texture, 0xAABBGGRR
};

struct ClipRect {
  float x = 0, y = 0, width = 0, height = 0;  // pixels; width 0 means no clipping
};

struct DrawCommand {
  const Image* image = nullptr;  // a CPU atlas, or
  TextureId texture;             // a renderer texture (raw image); neither: plain colour
  ClipRect clip;
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
};

struct DrawList {
  std::vector<UiVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<DrawCommand> commands;
  void Clear() {
    vertices.clear();
    indices.clear();
    commands.clear();
  }
};

}  // namespace rs::ui
