/*
 * Points the camera at the inherited texture or at none; cancelling stops the routines even when
 * there is no camera.
 */
#include "game/upgrade/weapon_view/evolve_render_camera_manager.h"

namespace game {

void EvolveRenderCameraManager::RenderToRenderTexture() {
  if (rs::Camera* c = camera.Get()) c->SetTargetTexture(currentRenderTexture());
}

void EvolveRenderCameraManager::CancelRenderToRenderTexture() {
  StopAllRoutines();
  if (rs::Camera* c = camera.Get()) c->SetTargetTexture(nullptr);
}

}  // namespace game
