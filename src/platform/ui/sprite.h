#pragma once
// A region of a CPU atlas that images draw. The atlas is shared, so a sprite keeps it alive for
// as long as any widget shows it.
#include <glm/glm.hpp>

#include <memory>

#include "platform/image/image.h"

namespace rs::ui {

struct Sprite {
  std::shared_ptr<const rs::Image> texture;
  glm::vec4 rect{0.0f};    // x, y, width, height in atlas pixels, from the atlas's top-left
  glm::vec4 border{0.0f};  // left, bottom, right, top insets in pixels that a sliced image keeps unscaled

  explicit operator bool() const { return texture != nullptr; }
  bool operator==(const Sprite&) const = default;
  glm::vec2 Size() const { return {rect.z, rect.w}; }
  // u0, v0 (top edge), u1, v1 (bottom edge).
  glm::vec4 Uv() const {
    if (!texture || texture->Width() == 0 || texture->Height() == 0) return {0, 0, 1, 1};
    const float w = static_cast<float>(texture->Width());
    const float h = static_cast<float>(texture->Height());
    return {rect.x / w, rect.y / h, (rect.x + rect.z) / w, (rect.y + rect.w) / h};
  }
};

}  // namespace rs::ui
