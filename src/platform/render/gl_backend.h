#pragma once
// The OpenGL 3.3 backend: draws prepared passes with the toon shader (instanced), the sky
// gradient, blended quads and the UI list, into the window or into render textures. Needs the
// window's context to be current.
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

  void BeginFrame(int screenWidth, int screenHeight) override;
  void DrawCamera(const CameraPass& pass, const RenderSettings& settings) override;
  void DrawUi(const UiDrawList& list) override;
  bool ReadScreen(Image& out) override;
  bool IsHeadless() const override { return false; }

 private:
  GlBackend() = default;
  bool Init();
  void BindTarget(const CameraPass& pass);
  void Clear(const CameraPass& pass, const RenderSettings& settings);
  void DrawMeshes(const CameraPass& pass, const RenderSettings& settings);
  void ApplyMaterial(const Material& material);
  void DrawQuads(const CameraPass& pass, const RenderSettings& settings);
  void EnsureQuadIndices(size_t quads);

  gl::Program _toon, _sky, _quad, _ui;
  std::unique_ptr<gl::Resources> _resources;
  GLuint _instanceBuffer = 0;
  GLuint _quadVao = 0, _quadVertices = 0, _quadIndices = 0;
  size_t _quadIndexCapacity = 0;
  GLuint _uiVao = 0, _uiVertices = 0, _uiIndices = 0;
  GLuint _emptyVao = 0;
  int _screenWidth = 1, _screenHeight = 1;
  uint64_t _frame = 0;
};

}  // namespace rs
