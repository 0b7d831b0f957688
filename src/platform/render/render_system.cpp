/*
 * Runs one frame through the backend: resolution first, then the cameras, the UI list, the overlay
 * and any requested screenshot. One builder and one pass serve all cameras in turn, so each pass
 * is drawn before the next overwrites it.
 */
#include "platform/render/render_system.h"

#include <algorithm>

#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/render/png_file.h"

namespace rs {

// A null backend is replaced by the headless one, so the other methods use _backend unchecked.
RenderSystem::RenderSystem(std::unique_ptr<RenderBackend> backend)
    : _backend(backend ? std::move(backend) : std::make_unique<NullBackend>()) {}

RenderSystem::~RenderSystem() = default;

void RenderSystem::DrawCameras() {
  // Sorting a copy leaves the registry in enabling order, which also decides between cameras of
  // equal depth.
  _cameraOrder = _registry.Cameras();
  std::stable_sort(_cameraOrder.begin(), _cameraOrder.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  for (Camera* camera : _cameraOrder) {
    // A camera whose texture was released has nowhere to draw.
    if (!camera->DrawsToScreen() && !camera->TargetTexture()) continue;
    _builder.Build(*camera, _registry, _environment, _pass);
    _backend->DrawCamera(_pass, _environment);
  }
}

void RenderSystem::Render(World& world) {
  const Screen& screen = world.GetScreen();
  _backend->BeginFrame(screen);
  // Headless runs skip this, so real frame times never change their resolution.
  if (!_backend->IsHeadless()) {
    const Clock& clock = world.GetClock();
    _scale.Update(clock.RealDeltaTime(), clock.TargetFrameRate(), screen.pixelRatio);
    const FrameResolution resolution = _scale.ResolutionFor(screen.pixelRatio);
    if (resolution != _resolution)
      log::Info("The frame is drawn at {:.0f} % of the screen's size, its scene at {:.0f} %", resolution.frame * 100.0f,
                resolution.scene * 100.0f);
    _resolution = resolution;
    _backend->SetResolution(_resolution);
  }

  if (_preparesPasses) DrawCameras();
  _backend->EndScene();
  // The source is told the frame's share of the screen and may return null to draw no UI.
  if (_uiSource)
    if (const UiDrawList* list = _uiSource(_resolution.frame)) _backend->DrawUi(*list);
  _backend->EndFrame();
  if (_overlay) _overlay();

  if (!_screenshotPath.empty()) {
    // The request is taken before the attempt, so a failure is logged once and not repeated every
    // frame. The clear is needed because a moved-from string has no guaranteed content.
    const std::string path = std::move(_screenshotPath);
    _screenshotPath.clear();
    Image image;
    if (!_backend->ReadScreen(image))
      log::Error("Cannot take the screenshot {}: headless runs draw no picture", path);
    else if (WritePng(image, path))
      log::Info("Screenshot written to {}", path);
  }
}

}  // namespace rs
