#pragma once
// The OpenGL 3.3 backend: draws prepared passes with the toon shader (instanced), the sky
// gradient, blended quads and the UI list, into the window or into render textures. Needs the
// window's context to be current. The sky is drawn after the opaque meshes, only where they
// left the far depth, so its per-pixel work is not wasted under them. A frame drawn at a reduced
// resolution goes into a smaller framebuffer of its own, cameras and UI alike, stretched onto
// the window at the frame's end; a scene drawn below the frame's scale goes into another,
// stretched onto the frame before the UI.
#include <functional>
#include <memory>

#include "platform/render/gl_offscreen.h"
#include "platform/render/gl_program.h"
#include "platform/render/gl_resources.h"
#include "platform/render/render_backend.h"

namespace rs {

class Material;

class GlBackend final : public RenderBackend {
 public:
  // Null, with a logged error, when a shader does not build or the context is too old.
  static std::unique_ptr<GlBackend> Create();
  ~GlBackend() override;

  void BeginFrame(const Screen& screen) override;
  void DrawCamera(const CameraPass& pass, const RenderEnvironment& environment) override;
  void EndScene() override;
  void SetResolution(const FrameResolution& resolution) override;
  void DrawUi(const UiDrawList& list) override;
  void EndFrame() override;
  bool ReadScreen(Image& out) override;
  bool IsHeadless() const override { return false; }
  bool RebuildDevice() override;

  // Asked each frame for the size the window's framebuffer should have; true when the window
  // then stretches it onto the screen itself (a browser's canvas), so a reduced frame is drawn
  // straight into it with no copy of the backend's own.
  using FramebufferSizer = std::function<bool(int width, int height)>;
  void SetFramebufferSizer(FramebufferSizer sizer) { _framebufferSizer = std::move(sizer); }

 private:
  GlBackend() = default;
  bool Init();
  void BindTarget(const CameraPass& pass);
  // The window's framebuffer, drawing limited to the game's view.
  void BindView();
  // The part of the bound framebuffer the frame fills, in its pixels from the bottom-left.
  struct FrameArea {
    int left, width, height;
  };
  // Binds where the frame is drawn, the view or the reduced frame's framebuffer, drawing
  // limited to it.
  FrameArea BindFrame();
  // Pixels of the screen scaled by `share`, at least one.
  int Scaled(int pixels, float share) const;
  void Clear(const CameraPass& pass);
  void DrawSky(const CameraPass& pass, const RenderEnvironment& environment);
  void DrawMeshes(const CameraPass& pass, const RenderEnvironment& environment);
  void ApplyMaterial(const Material& material);
  void DrawQuads(const CameraPass& pass, const RenderEnvironment& environment);
  void EnsureQuadIndices(size_t quads);

  gl::Program _toon, _sky, _quad, _ui;
  std::unique_ptr<gl::Resources> _resources;
  GLuint _instanceBuffer = 0;
  GLuint _tintBuffer = 0;
  GLuint _quadVao = 0, _quadVertices = 0, _quadIndices = 0;
  size_t _quadIndexCapacity = 0;
  GLuint _uiVao = 0, _uiVertices = 0, _uiIndices = 0;
  GLuint _emptyVao = 0;
  int _screenWidth = 1, _screenHeight = 1;  // the game's view
  int _left = 0, _windowWidth = 1;          // where the view sits in the window
  FrameResolution _resolution;
  FramebufferSizer _framebufferSizer;
  bool _windowScales = false;  // this frame, the window's framebuffer is the reduced frame
  gl::Offscreen _frameTarget, _sceneTarget;
  bool _frameDrawn = false;  // the reduced frame's framebuffer holds this frame
  bool _sceneDrawn = false;  // the reduced scene's framebuffer holds this frame's scene
  uint64_t _frame = 0;
};

}  // namespace rs
