#pragma once
// A colour and depth framebuffer of the OpenGL backend's own, for a frame or a scene drawn at a
// reduced scale and then stretched onto the screen: made on first use, remade when asked for
// another size.
#include "platform/gl/gl.h"

namespace rs::gl {

class Offscreen {
 public:
  Offscreen() = default;
  ~Offscreen();
  Offscreen(const Offscreen&) = delete;
  Offscreen& operator=(const Offscreen&) = delete;

  // Binds it for drawing at this size, with the viewport over all of it.
  void Bind(int width, int height);
  // Copies all of it, filtered, onto `width` x `height` pixels at (`x`, 0) of the bound draw
  // framebuffer.
  void BlitTo(int x, int width, int height) const;
  GLuint Framebuffer() const { return _framebuffer; }
  int Width() const { return _width; }
  int Height() const { return _height; }
  // Drops the names without deleting them: the context that held them is gone.
  void Forget();

 private:
  GLuint _framebuffer = 0, _color = 0, _depth = 0;
  int _width = 0, _height = 0;
};

}  // namespace rs::gl
