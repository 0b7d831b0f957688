#pragma once
// Draws the world once a frame, in the render phase: every enabled camera in ascending depth
// (into its texture or onto the screen), then the UI's draw list over the screen, both at the
// frame's resolution (RenderScale), then the overlay hook (the debug panel) at full size, then a
// requested screenshot is taken. The loop presents the frame afterwards (Window::Present).
#include <functional>
#include <memory>
#include <string>

#include "platform/core/world_system.h"
#include "platform/image/draw_list.h"
#include "platform/render/render_backend.h"
#include "platform/render/render_environment.h"
#include "platform/render/render_pass.h"
#include "platform/render/render_registry.h"
#include "platform/render/render_scale.h"

namespace rs {

class RenderSystem : public WorldSystem {
 public:
  // Null backend: headless.
  explicit RenderSystem(std::unique_ptr<RenderBackend> backend = nullptr);
  ~RenderSystem() override;

  RenderEnvironment& Environment() { return _environment; }
  RenderRegistry& Registry() { return _registry; }
  const RenderRegistry& Registry() const { return _registry; }
  RenderBackend& Backend() { return *_backend; }
  const RenderStats& Stats() const { return _backend->Stats(); }
  // The frame's resolution, fed each frame with the real frame time in a window; headless runs
  // keep the full size.
  RenderScale& Scale() { return _scale; }
  // What the last frame was drawn at.
  const FrameResolution& Resolution() const { return _resolution; }

  // Called every frame with the share of the screen's pixels the UI is drawn at (for text baked
  // to fit it); a null list draws no UI.
  using UiSource = std::function<const UiDrawList*(float pixelScale)>;
  void SetUiSource(UiSource source) { _uiSource = std::move(source); }
  // Off: cameras prepare no passes. For runs that draw nothing and count nothing (the headless
  // game); the null backend's counts then stay at zero.
  void SetPreparesPasses(bool prepares) { _preparesPasses = prepares; }
  // Called after the UI, before the frame is presented.
  void SetOverlayHook(std::function<void()> hook) { _overlay = std::move(hook); }

  // Writes a PNG of the screen at the end of the next frame drawn; logs the outcome.
  void CaptureScreenshot(std::string path) { _screenshotPath = std::move(path); }

  void Render(World& world) override;

 private:
  void DrawCameras();

  std::unique_ptr<RenderBackend> _backend;
  RenderEnvironment _environment;
  RenderRegistry _registry;
  PassBuilder _builder;
  CameraPass _pass;
  RenderScale _scale;
  FrameResolution _resolution;
  std::vector<Camera*> _cameraOrder;
  UiSource _uiSource;
  std::function<void()> _overlay;
  std::string _screenshotPath;
  bool _preparesPasses = true;
};

}  // namespace rs
