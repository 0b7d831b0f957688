#pragma once
// UI colours are linear RGBA floats 0..1; the draw list wants them packed.
#include <cstdint>
#include <glm/glm.hpp>

namespace rs::ui {

using Color = glm::vec4;

// 0xAABBGGRR, as the draw list's vertices carry it.
inline uint32_t PackColor(const Color& c) {
  auto channel = [](float v) { return static_cast<uint32_t>(glm::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return channel(c.r) | channel(c.g) << 8 | channel(c.b) << 16 | channel(c.a) << 24;
}

}  // namespace rs::ui
