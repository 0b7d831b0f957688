#include "platform/render/render_system.h"

#include <algorithm>

#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/render/png_file.h"

namespace rs {

RenderSystem::RenderSystem(std::unique_ptr<RenderBackend> backend)
    : _backend(backend ? std::move(backend) : std::make_unique<NullBackend>()) {}

RenderSystem::~RenderSystem() = default;

void RenderSystem::DrawCameras() {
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
  if (!_backend->IsHeadless()) {
    const Clock& clock = world.GetClock();
    _scale.Update(clock.RealDeltaTime(), clock.TargetFrameRate());
    _backend->SetRenderScale(_scale.Scale());
  }

  if (_preparesPasses) DrawCameras();
  _backend->EndScene();
  if (_uiSource)
    if (const UiDrawList* list = _uiSource()) _backend->DrawUi(*list);
  if (_overlay) _overlay();

  if (!_screenshotPath.empty()) {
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
