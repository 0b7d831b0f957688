/*
 * Gives each render texture a size of at least 1 x 1 and an id from one shared counter.
 */
#include "platform/render/render_texture.h"

#include <algorithm>
#include <atomic>

#include "platform/core/screen.h"

namespace rs {

namespace {
// Atomic, so textures made on different threads get different ids.
std::atomic<uint32_t> gNextTexture{1};
}

RenderTexture::RenderTexture(int width, int height)
    : _width(std::max(width, 1)), _height(std::max(height, 1)), _texture{gNextTexture++} {}

std::unique_ptr<RenderTexture> RenderTexture::ScreenSized(const Screen& screen) {
  return std::make_unique<RenderTexture>(screen.width, screen.height);
}

}  // namespace rs
