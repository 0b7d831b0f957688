#pragma once
// The camera that draws the player's gun. In combat it draws straight to the screen over the
// world (depth-only clear); while the upgrade screen is open it draws into its texture, which
// the screen shows (solid-colour clear); during the evolve animation it is off.
#include "game/upgrade/weapon_view/render_camera_manager.h"

namespace game {

class WeaponRenderCameraManager : public RenderCameraManager {
 public:
  void RenderToRenderTexture();
  void CancelRenderToRenderTexture();
  void DisableCamera();
  void EnableCamera();
};

}  // namespace game
