/*
 * Turns camera passes and UI lists into OpenGL calls. BeginFrame stores the view's size, from
 * which SetResolution and BindFrame work out how many pixels are really drawn, so it has to come
 * first. Each camera pass then binds its target, clears it and draws meshes, sky and blended quads
 * in that order. _sceneDrawn and _frameDrawn record that a smaller framebuffer holds a picture
 * still to be stretched: EndScene moves the scene onto the frame, EndFrame the frame onto the
 * window. EndScene belongs before DrawUi, since EndFrame's own call to it would lay a reduced
 * scene over the UI.
 */
#include "platform/render/gl_backend.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <type_traits>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include "platform/log/log.h"
#include "platform/render/gl_shaders.h"
#include "platform/render/material.h"
#include "platform/render/render_environment.h"
#include "platform/render/render_pass.h"

namespace rs {

std::unique_ptr<GlBackend> GlBackend::Create() {
  // A browser's WebGL 2 context (OpenGL ES 3.0) has all the renderer uses.
#ifndef __EMSCRIPTEN__
  if (epoxy_gl_version() < 33) {
    // The version comes as major * 10 + minor, so 33 is 3.3: dividing gives the 3, the remainder
    // the second 3.
    log::Error("OpenGL 3.3 is needed, the driver offers {}.{}. Run with --headless instead.", epoxy_gl_version() / 10,
               epoxy_gl_version() % 10);
    return nullptr;
  }
#endif
  std::unique_ptr<GlBackend> backend(new GlBackend());
  // A failed Init destroys the half-built backend. Names not generated yet are still 0, which the
  // glDelete calls ignore.
  if (!backend->Init()) return nullptr;
  return backend;
}

// Builds the programs first, so a shader failure returns before any buffer exists. The vertex
// arrays made here record their attribute layouts once; the buffers get their contents at draw
// time. RebuildDevice runs this again for a new context.
bool GlBackend::Init() {
  namespace s = gl::shaders;
  if (!_toon.Build("toon", s::kMeshVertex, s::kToonFragment) || !_sky.Build("sky", s::kSkyVertex, s::kSkyFragment) ||
      !_quad.Build("quad", s::kQuadVertex, s::kQuadFragment) || !_ui.Build("ui", s::kUiVertex, s::kUiFragment))
    return false;
  _resources = std::make_unique<gl::Resources>();
  glGenBuffers(1, &_instanceBuffer);
  glGenBuffers(1, &_tintBuffer);
  glGenVertexArrays(1, &_emptyVao);

  glGenVertexArrays(1, &_quadVao);
  glBindVertexArray(_quadVao);
  glGenBuffers(1, &_quadVertices);
  glBindBuffer(GL_ARRAY_BUFFER, _quadVertices);
  glEnableVertexAttribArray(0);
  // The pointer call stores whichever GL_ARRAY_BUFFER is bound at that moment in the vertex array,
  // so _quadVertices must be bound before it.
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                        reinterpret_cast<void*>(offsetof(QuadVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                        reinterpret_cast<void*>(offsetof(QuadVertex, uv)));
  glEnableVertexAttribArray(2);
  // Normalised bytes: a channel of 255 reaches the shader as 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(QuadVertex),
                        reinterpret_cast<void*>(offsetof(QuadVertex, rgba)));
  glGenBuffers(1, &_quadIndices);
  // The element buffer binding is part of the vertex array's state, so binding _quadVao later
  // brings these indices back with it.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _quadIndices);

  using UiVertex = std::decay_t<decltype(UiDrawList{}.vertices)>::value_type;
  glGenVertexArrays(1, &_uiVao);
  glBindVertexArray(_uiVao);
  glGenBuffers(1, &_uiVertices);
  glBindBuffer(GL_ARRAY_BUFFER, _uiVertices);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, u)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(UiVertex),
                        reinterpret_cast<void*>(offsetof(UiVertex, rgba)));
  glGenBuffers(1, &_uiIndices);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _uiIndices);
  // Unbound so that a later element buffer binding cannot replace the one recorded in _uiVao.
  glBindVertexArray(0);
  return true;
}

bool GlBackend::RebuildDevice() {
  // These names belonged to the lost context, and the new one may hand out the same numbers for
  // its own objects: forget them rather than delete them.
  for (gl::Program* program : {&_toon, &_sky, &_quad, &_ui}) program->Forget();
  _resources->Forget();
  _resources.reset();
  _instanceBuffer = _tintBuffer = _emptyVao = 0;
  _quadVao = _quadVertices = _quadIndices = 0;
  // The new index buffer starts empty. With the old capacity kept, EnsureQuadIndices would return
  // early and leave it so.
  _quadIndexCapacity = 0;
  _uiVao = _uiVertices = _uiIndices = 0;
  _frameTarget.Forget();
  _sceneTarget.Forget();
  // A flag left set would make EndScene or EndFrame stretch a framebuffer that no longer exists.
  _frameDrawn = _sceneDrawn = false;
  if (!Init()) {
    log::Error("The renderer cannot start again in the new GPU context");
    return false;
  }
  log::Info("The renderer rebuilt its GPU objects in a new context");
  return true;
}

// The programs and offscreen targets are members, destroyed after this body, and they delete GL
// objects too: the context must stay current until the whole destructor is done.
GlBackend::~GlBackend() {
  _resources.reset();
  glDeleteBuffers(1, &_instanceBuffer);
  glDeleteBuffers(1, &_tintBuffer);
  glDeleteVertexArrays(1, &_emptyVao);
  glDeleteVertexArrays(1, &_quadVao);
  glDeleteBuffers(1, &_quadVertices);
  glDeleteBuffers(1, &_quadIndices);
  glDeleteVertexArrays(1, &_uiVao);
  glDeleteBuffers(1, &_uiVertices);
  glDeleteBuffers(1, &_uiIndices);
}

void GlBackend::BeginFrame(const Screen& screen) {
  _stats = {};
  _screenWidth = std::max(screen.width, 1);
  _screenHeight = std::max(screen.height, 1);
  _left = std::max(screen.left, 0);
  // The window is taken as at least wide enough for the view: a left of 200 and a view of 1200
  // give no less than 1400.
  _windowWidth = std::max(screen.WindowWidth(), _left + _screenWidth);
  _resources->Collect(++_frame);
  if (_left == 0 && _windowWidth == _screenWidth) return;
  // Bars beside the view: nothing the game draws reaches them, so they are cleared here.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // glClear obeys the scissor, which may still be limited to the view and would keep the bars from
  // being cleared.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
}

// Sets viewport and scissor to the view at _left, using the sizes BeginFrame stored.
void GlBackend::BindView() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(_left, 0, _screenWidth, _screenHeight);
  // A camera's clear would otherwise fill the bars too.
  glEnable(GL_SCISSOR_TEST);
  glScissor(_left, 0, _screenWidth, _screenHeight);
}

void GlBackend::DrawCamera(const CameraPass& pass, const RenderEnvironment& environment) {
  ++_stats.cameras;
  _stats.meshInstances += static_cast<uint32_t>(pass.instances.size());
  // Each quad is four consecutive vertices.
  _stats.quads += static_cast<uint32_t>(pass.quadVertices.size() / 4);
  BindTarget(pass);
  Clear(pass);
  DrawMeshes(pass, environment);
  DrawQuads(pass, environment);
  glBindVertexArray(0);
}

// Must follow BeginFrame, whose sizes it reads. The scene's share is capped by the frame's, so
// asking for frame 0.5 and scene 0.8 gives 0.5 for both, and BindTarget then needs no separate
// scene framebuffer.
void GlBackend::SetResolution(const FrameResolution& resolution) {
  _resolution.frame = std::clamp(resolution.frame, 0.1f, 1.0f);
  _resolution.scene = std::clamp(resolution.scene, 0.1f, _resolution.frame);
  // A window with bars beside the view (the desktop's) has nothing to stretch for us.
  const bool reduced = _resolution.frame < 1.0f;
  // `reduced` is tested last on purpose: the sizer is also called at full resolution, so the
  // window's framebuffer gets its full size back after a reduced frame. Bars beside the view skip
  // the sizer altogether.
  _windowScales = _framebufferSizer && _left == 0 && _windowWidth == _screenWidth &&
                  _framebufferSizer(reduced ? Scaled(_screenWidth, _resolution.frame) : _screenWidth,
                                    reduced ? Scaled(_screenHeight, _resolution.frame) : _screenHeight) &&
                  reduced;
}

int GlBackend::Scaled(int pixels, float share) const {
  // Rounds to the nearest pixel: 1080 at 0.75 is 810, while 3 at 0.1 would round to 0 and is
  // raised to 1, as a framebuffer needs some size.
  return std::max(1, static_cast<int>(std::lround(static_cast<float>(pixels) * share)));
}

// Chooses between the view in the window, a window framebuffer already shrunk to the frame, and
// _frameTarget. It clears nothing, so cameras and the UI can call it in turn and draw over each
// other. Only the last case sets _frameDrawn, as only there does EndFrame have something to
// stretch.
GlBackend::FrameArea GlBackend::BindFrame() {
  if (_resolution.frame >= 1.0f) {
    BindView();
    return {_left, _screenWidth, _screenHeight};
  }
  if (_windowScales) {
    const FrameArea area{0, Scaled(_screenWidth, _resolution.frame), Scaled(_screenHeight, _resolution.frame)};
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, area.width, area.height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, area.width, area.height);
    return area;
  }
  _frameTarget.Bind(Scaled(_screenWidth, _resolution.frame), Scaled(_screenHeight, _resolution.frame));
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, _frameTarget.Width(), _frameTarget.Height());
  _frameDrawn = true;
  return {0, _frameTarget.Width(), _frameTarget.Height()};
}

void GlBackend::EndScene() {
  if (!_sceneDrawn) return;
  _sceneDrawn = false;
  // Binds the frame as draw framebuffer; BlitTo changes only the read binding. If the frame is
  // reduced too, this also sets _frameDrawn, so EndFrame carries the scene on to the window.
  const FrameArea area = BindFrame();
  _sceneTarget.BlitTo(area.left, area.width, area.height);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Does nothing when called again in the same frame, because both flags are cleared on first use.
// ReadScreen relies on that.
void GlBackend::EndFrame() {
  EndScene();
  if (!_frameDrawn) return;
  _frameDrawn = false;
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  _frameTarget.BlitTo(_left, _screenWidth, _screenHeight);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlBackend::BindTarget(const CameraPass& pass) {
  if (pass.target) {
    glBindFramebuffer(GL_FRAMEBUFFER, _resources->TargetFor(*pass.target).framebuffer);
    glViewport(0, 0, pass.target->Width(), pass.target->Height());
    // A scissor left from the window's view would cut off part of the texture.
    glDisable(GL_SCISSOR_TEST);
  } else if (_resolution.scene < _resolution.frame) {
    _sceneTarget.Bind(Scaled(_screenWidth, _resolution.scene), Scaled(_screenHeight, _resolution.scene));
    glDisable(GL_SCISSOR_TEST);
    _sceneDrawn = true;
  } else {
    BindFrame();
  }
}

void GlBackend::Clear(const CameraPass& pass) {
  // glClear obeys the write masks: with depth writes off, the old depth would survive the clear.
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  switch (pass.clear) {
    case CameraClearFlags::SolidColor:
      glClearColor(pass.background.r, pass.background.g, pass.background.b, pass.background.a);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
      break;
    case CameraClearFlags::Depth:
      glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
      break;
    case CameraClearFlags::Nothing:
      break;
    case CameraClearFlags::Sky:
      // The sky itself comes after the opaque meshes.
      glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
      break;
  }
}

void GlBackend::DrawSky(const CameraPass& pass, const RenderEnvironment& environment) {
  // At the far plane, where the depth is still as cleared: only pixels no mesh covers.
  glEnable(GL_DEPTH_TEST);
  // The sky's depth equals the cleared value, which GL_LESS would reject.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  _sky.Use();
  // Takes clip-space positions back into the world, so the shader can find the direction seen
  // through each pixel.
  _sky.Set("uInverseViewProj", glm::inverse(pass.projection.projection * pass.projection.view));
  _sky.Set("uEye", pass.eye);
  _sky.Set("uTop", environment.skyTopColor);
  _sky.Set("uHorizon", environment.skyHorizonColor);
  _sky.Set("uBottom", environment.skyBottomColor);
  // lightDirection is the way the light travels, so its negative points to the light. It must not
  // have zero length, as normalize divides by it.
  _sky.Set("uToLight", -glm::normalize(environment.lightDirection));
  _sky.Set("uLightColor", environment.lightColor);
  glBindVertexArray(_emptyVao);
  // No vertex buffer is read: the shader makes its three vertices itself, yet the core profile
  // still wants a vertex array bound.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++_stats.drawCalls;
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);
}

// Needs _toon in use, since uniforms go to the current program. For an unlit material it sets only
// colour, lit flag and a detail of 0; the other uniforms keep the values of the last lit one.
void GlBackend::ApplyMaterial(const Material& m) {
  _toon.Set("uColor", m.Color());
  _toon.Set("uLit", m.Shader() == ShaderKind::ToonLit ? 1 : 0);
  _toon.Set("uDetail", m.Shader() == ShaderKind::ToonLit ? m.GetFloat("_Detail") : 0.0f);
  if (m.Shader() != ShaderKind::ToonLit) return;
  _toon.Set("uShadowColor", m.GetColor("_ShadowColor"));
  _toon.Set("uRimColor", m.GetColor("_RimColor"));
  _toon.Set("uEmission", m.HasColor("_EmissionColor") ? m.GetColor("_EmissionColor") : glm::vec4(0.0f));
  _toon.Set("uRimOffset", m.GetFloat("_RimOffset"));
  _toon.Set("uRimStrength", m.GetFloat("_RimStrength"));
  _toon.Set("uShadowOffset", m.GetFloat("_ShadowOffset"));
  _toon.Set("uShadowSoftness", m.GetFloat("_ShadowSoftness"));
  _toon.Set("uContrast", m.GetFloat("_Contrast"));
  _toon.Set("uBands", m.GetFloat("_Bands"));
  _toon.Set("uGrid", m.GetFloat("_Grid"));
  _toon.Set("uEdge", m.GetFloat("_Edge"));
}

void GlBackend::DrawMeshes(const CameraPass& pass, const RenderEnvironment& environment) {
  if (pass.instances.empty()) {
    // A camera that sees no meshes still gets its sky, whose colour Clear left undone.
    if (pass.clear == CameraClearFlags::Sky) DrawSky(pass, environment);
    return;
  }
  glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(pass.instances.size() * sizeof(glm::mat4)),
               pass.instances.data(), GL_STREAM_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, _tintBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(pass.instanceTints.size() * sizeof(glm::vec4)),
               pass.instanceTints.data(), GL_STREAM_DRAW);

  _toon.Use();
  _toon.Set("uViewProj", pass.projection.projection * pass.projection.view);
  _toon.Set("uToLight", -glm::normalize(environment.lightDirection));
  _toon.Set("uLightColor", environment.lightColor);
  _toon.Set("uAmbient", environment.ambientColor);
  _toon.Set("uEye", pass.eye);
  _toon.Set("uFogColor", environment.fogColor);
  _toon.Set("uFog", glm::vec3(environment.fogStart, environment.fogEnd, environment.fog ? 1.0f : 0.0f));

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // The instance attributes are pointed at the batch's first instance before each draw, as OpenGL
  // 3.3 has no base-instance draw. With firstInstance 10 the matrices start at byte 640, their
  // columns at 640, 656, 672 and 688 for attributes 2 to 5, and the tints at byte 160 for
  // attribute 6.
  auto draw = [&](const MeshBatch& batch) {
    const gl::GpuMesh& mesh = _resources->MeshFor(*batch.mesh);
    glBindVertexArray(mesh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    const size_t offset = batch.firstInstance * sizeof(glm::mat4);
    for (GLuint column = 0; column < 4; ++column)
      glVertexAttribPointer(2 + column, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4),
                            reinterpret_cast<void*>(offset + column * sizeof(glm::vec4)));
    glBindBuffer(GL_ARRAY_BUFFER, _tintBuffer);
    glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, sizeof(glm::vec4),
                          reinterpret_cast<void*>(batch.firstInstance * sizeof(glm::vec4)));
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(batch.instanceCount));
    ++_stats.drawCalls;
  };

  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  // Remembers the material whose uniforms are set, so neighbouring batches sharing one upload it
  // once. It stays valid across the sky, because uniform values belong to their program.
  const Material* current = nullptr;
  for (const MeshBatch& batch : pass.opaque) {
    if (batch.material != current) ApplyMaterial(*(current = batch.material));
    draw(batch);
  }
  if (pass.clear == CameraClearFlags::Sky) {
    glDisable(GL_CULL_FACE);
    DrawSky(pass, environment);
    glEnable(GL_CULL_FACE);
    // DrawSky made its own program current; the transparent batches need this one again.
    _toon.Use();
  }
  if (!pass.transparent.empty()) {
    glEnable(GL_BLEND);
    // Alpha uses GL_ONE so that coverage builds up: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75,
    // where GL_SRC_ALPHA would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent meshes are hidden by opaque ones but write no depth, so they do not hide each
    // other; the batches' order decides what lies on top.
    glDepthMask(GL_FALSE);
    for (const MeshBatch& batch : pass.transparent) {
      if (batch.material != current) ApplyMaterial(*(current = batch.material));
      draw(batch);
    }
    glDepthMask(GL_TRUE);
  }
  glDisable(GL_CULL_FACE);
}

// Needs _quadVao bound, as the element binding goes into the bound vertex array. Growth at least
// doubles: from 100, a need of 120 makes 200 and a need of 250 makes 250. Quad 1 gets the indices
// 4, 5, 6, 4, 6, 7.
void GlBackend::EnsureQuadIndices(size_t quads) {
  if (quads <= _quadIndexCapacity) return;
  _quadIndexCapacity = std::max(quads, _quadIndexCapacity * 2);
  std::vector<uint32_t> indices;
  indices.reserve(_quadIndexCapacity * 6);
  for (uint32_t q = 0; q < _quadIndexCapacity; ++q)
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(q * 4 + i);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _quadIndices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
               GL_STATIC_DRAW);
}

void GlBackend::DrawQuads(const CameraPass& pass, const RenderEnvironment& environment) {
  if (pass.quads.empty()) return;
  glBindVertexArray(_quadVao);
  EnsureQuadIndices(pass.quadVertices.size() / 4);
  glBindBuffer(GL_ARRAY_BUFFER, _quadVertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(pass.quadVertices.size() * sizeof(QuadVertex)),
               pass.quadVertices.data(), GL_STREAM_DRAW);
  _quad.Use();
  _quad.Set("uViewProj", pass.projection.projection * pass.projection.view);
  _quad.Set("uEye", pass.eye);
  _quad.Set("uFogColor", environment.fogColor);
  _quad.Set("uFog", glm::vec3(environment.fogStart, environment.fogEnd, environment.fog ? 1.0f : 0.0f));
  _quad.Set("uTexture", 0);
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  for (const QuadBatch& batch : pass.quads) {
    glBindTexture(GL_TEXTURE_2D, _resources->TextureFor(batch.image));
    // Six indices of four bytes per quad: firstQuad 10 starts at byte 240.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quadCount * 6), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<size_t>(batch.firstQuad) * 6 * sizeof(uint32_t)));
    ++_stats.drawCalls;
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

void GlBackend::DrawUi(const UiDrawList& list) {
  if (list.commands.empty() || list.vertices.empty()) return;
  const FrameArea area = BindFrame();
  // The list is in the screen's pixels (y down); a reduced frame has fewer of them.
  const float kx = static_cast<float>(area.width) / static_cast<float>(_screenWidth);
  const float ky = static_cast<float>(area.height) / static_cast<float>(_screenHeight);
  const float screenHeight = static_cast<float>(_screenHeight);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(_uiVao);
  glBindBuffer(GL_ARRAY_BUFFER, _uiVertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(list.vertices[0])),
               list.vertices.data(), GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _uiIndices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices.size() * sizeof(uint32_t)),
               list.indices.data(), GL_STREAM_DRAW);
  _ui.Use();
  // The full screen size even on a reduced frame: vertices stay in screen pixels and the smaller
  // viewport shrinks them. Only the scissor needs kx and ky.
  _ui.Set("uScreen", glm::vec2(_screenWidth, _screenHeight));
  _ui.Set("uTexture", 0);
  glActiveTexture(GL_TEXTURE0);
  for (const auto& command : list.commands) {
    if (command.indexCount == 0) continue;
    if (command.clip.width > 0.0f) {
      const ui::ClipRect& c = command.clip;
      // Edges are scaled and rounded one by one, not the width, so clips that touch on screen
      // still touch in a reduced frame. y is flipped, as the scissor counts from the bottom: on a
      // 1080-high screen at half scale, a clip at y 100 with height 200 spans 390 to 490.
      const auto x0 = static_cast<GLint>(std::lround(c.x * kx));
      const auto x1 = static_cast<GLint>(std::lround((c.x + c.width) * kx));
      const auto y0 = static_cast<GLint>(std::lround((screenHeight - c.y - c.height) * ky));
      const auto y1 = static_cast<GLint>(std::lround((screenHeight - c.y) * ky));
      glScissor(area.left + x0, y0, x1 - x0, y1 - y0);
    } else {
      // A clip without width means no clipping, so the previous command's scissor is widened to
      // the whole frame again.
      glScissor(area.left, 0, area.width, area.height);
    }
    GLuint texture = 0;
    float flip = 0.0f;
    if (command.texture) {
      // Render textures hold their bottom row first.
      texture = _resources->RenderTextureColor(command.texture);
      flip = 1.0f;
      if (!texture) continue;
    } else {
      texture = _resources->TextureFor(command.image);
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    _ui.Set("uFlipV", flip);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<size_t>(command.firstIndex) * sizeof(uint32_t)));
    ++_stats.drawCalls;
  }
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

bool GlBackend::ReadScreen(Image& out) {
  // Finishes pending stretches first, so the window holds the picture before it is read.
  EndFrame();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // A window that stretches the reduced frame itself holds only its pixels.
  const int width = _windowScales ? Scaled(_screenWidth, _resolution.frame) : _windowWidth;
  const int height = _windowScales ? Scaled(_screenHeight, _resolution.frame) : _screenHeight;
  std::vector<Rgba8> rows(static_cast<size_t>(width) * height);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  out.Resize(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // glReadPixels returns the bottom row first, while the image starts at the top: with height
      // 4, y 0 takes row 3.
      out.At(x, y) = rows[static_cast<size_t>(height - 1 - y) * width + x];
      out.At(x, y).a = 255;  // the window is opaque whatever the blending left in alpha
    }
  out.Touch();
  return true;
}

}  // namespace rs
