#pragma once
// The OpenGL 3.3 backend: draws prepared passes with the toon shader (instanced), the sky
// gradient, blended quads and the UI list, into the window or into render textures. Needs the
// window's context to be current. The sky is drawn after the opaque meshes, only where they
// left the far depth, so its per-pixel work is not wasted under them. At a render scale below
// 1 the screen's cameras draw into a smaller framebuffer that is stretched onto the window
// before the UI, which keeps the window's full resolution.
#include <memory>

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
  void SetRenderScale(float scale) override;
  void DrawUi(const UiDrawList& list) override;
  bool ReadScreen(Image& out) override;
  bool IsHeadless() const override { return false; }
  bool RebuildDevice() override;

 private:
  GlBackend() = default;
  bool Init();
  void BindTarget(const CameraPass& pass);
  // The window's framebuffer, drawing limited to the game's view.
  void BindView();
  void Clear(const CameraPass& pass);
  void DrawSky(const CameraPass& pass, const RenderEnvironment& environment);
  void DrawMeshes(const CameraPass& pass, const RenderEnvironment& environment);
  // The framebuffer the screen's cameras draw into at a reduced scale, made at that size.
  void BindScaledScene();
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
  float _renderScale = 1.0f;
  GLuint _sceneFramebuffer = 0, _sceneColor = 0, _sceneDepth = 0;
  int _sceneWidth = 0, _sceneHeight = 0;
  bool _sceneDrawn = false;  // the scaled framebuffer holds this frame's scene
  uint64_t _frame = 0;
};

}  // namespace rs
