/*
 * Switches the gun camera's target and clear flags as a pair, and its enabled state separately, so
 * turning it off and on again keeps the target chosen last. Without a camera each call does
 * nothing.
 */
#include "game/upgrade/weapon_view/weapon_render_camera_manager.h"

namespace game {

void WeaponRenderCameraManager::RenderToRenderTexture() {
  if (rs::Camera* c = camera.Get()) {
    c->SetTargetTexture(currentRenderTexture());
    c->clearFlags = rs::CameraClearFlags::SolidColor;
  }
}

void WeaponRenderCameraManager::CancelRenderToRenderTexture() {
  if (rs::Camera* c = camera.Get()) {
    c->SetTargetTexture(nullptr);
    c->clearFlags = rs::CameraClearFlags::Depth;
  }
}

void WeaponRenderCameraManager::DisableCamera() {
  if (rs::Camera* c = camera.Get()) c->SetEnabled(false);
}

void WeaponRenderCameraManager::EnableCamera() {
  if (rs::Camera* c = camera.Get()) c->SetEnabled(true);
}

}  // namespace game
