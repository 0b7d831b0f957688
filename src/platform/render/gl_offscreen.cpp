/*
 * Keeps one framebuffer with colour and depth-stencil renderbuffers, which Bind creates or resizes
 * as needed and BlitTo stretches onto the framebuffer bound for drawing.
 */
#include "platform/render/gl_offscreen.h"

namespace rs::gl {

Offscreen::~Offscreen() {
  glDeleteFramebuffers(1, &_framebuffer);
  glDeleteRenderbuffers(1, &_color);
  glDeleteRenderbuffers(1, &_depth);
}

void Offscreen::Bind(int width, int height) {
  if (!_framebuffer) {
    glGenFramebuffers(1, &_framebuffer);
    glGenRenderbuffers(1, &_color);
    glGenRenderbuffers(1, &_depth);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  // At an unchanged size the storage and its picture are kept, so several cameras can draw into it
  // in turn.
  if (width != _width || height != _height) {
    _width = width;
    _height = height;
    glBindRenderbuffer(GL_RENDERBUFFER, _color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, _depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depth);
  }
  glViewport(0, 0, width, height);
}

void Offscreen::BlitTo(int x, int width, int height) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
  // A blit is clipped by the scissor like any drawing.
  glDisable(GL_SCISSOR_TEST);
  // Colour only: OpenGL allows linear filtering for no other buffer.
  glBlitFramebuffer(0, 0, _width, _height, x, 0, x + width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

void Offscreen::Forget() {
  _framebuffer = _color = _depth = 0;
  // With the size zeroed, the next Bind gives the new renderbuffers storage even at the same size.
  _width = _height = 0;
}

}  // namespace rs::gl
