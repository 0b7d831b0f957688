#pragma once
// The camera that draws the evolve animation's gun models into its texture, shown on the
// evolve canvas. It sits in the animation's hierarchy, so it draws only while that plays.
#include "game/upgrade/weapon_view/render_camera_manager.h"

namespace game {

class EvolveRenderCameraManager : public RenderCameraManager {
 public:
  void RenderToRenderTexture();
  // Stops the manager's routines too.
  void CancelRenderToRenderTexture();
};

}  // namespace game
