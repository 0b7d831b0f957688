/*
 * Ties the render texture's life to that of the component.
 */
#include "game/upgrade/weapon_view/render_camera_manager.h"

#include "platform/core/world.h"

namespace game {

void RenderCameraManager::OnCreate() { _currentRenderTexture = rs::RenderTexture::ScreenSized(GetWorld().GetScreen()); }

void RenderCameraManager::OnDestroy() {
  // The camera must not keep a released texture as its target; a target set by someone else is
  // left alone.
  if (rs::Camera* c = camera.Get(); c && c->TargetTexture() == _currentRenderTexture.get())
    c->SetTargetTexture(nullptr);
  if (_currentRenderTexture) _currentRenderTexture->Release();
  _currentRenderTexture.reset();
}

}  // namespace game
