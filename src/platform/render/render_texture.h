#pragma once
// A texture cameras draw into and the UI shows (raw image widgets): 8-bit RGBA colour
// (R8G8B8A8_UNorm) with a 32-bit float depth and 8-bit stencil buffer (D32_SFloat_S8_UInt).
// The owner keeps it alive; the renderer allocates its GPU side on first use and frees it once
// the texture is released or destroyed. Its size is fixed.
#include <memory>

#include "platform/core/ref.h"
#include "platform/image/image.h"

namespace rs {

struct Screen;

class RenderTexture final : public Tracked {
 public:
  RenderTexture(int width, int height);
  static std::unique_ptr<RenderTexture> ScreenSized(const Screen& screen);

  int Width() const { return _width; }
  int Height() const { return _height; }
  // What a draw list names to show this texture.
  TextureId Texture() const { return _texture; }
  // Ends its use now: cameras that target it draw nothing, the GPU memory is freed.
  void Release() { Untrack(); }

 private:
  int _width;
  int _height;
  TextureId _texture;
};

}  // namespace rs
