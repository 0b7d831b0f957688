#pragma once
// The camera that draws the player's gun: over the world in a fight, into a screen-sized
// texture while the upgrade screen shows it, off while the evolve animation runs. Until it is
// in the game the gun is drawn with the world, and the screen shows no texture.
#include "platform/core/component.h"
#include "platform/render/render_texture.h"

namespace game {

class WeaponRenderCameraManager : public rs::Component {
 public:
  rs::RenderTexture* currentRenderTexture() const { return nullptr; }
  void RenderToRenderTexture() {}
  void CancelRenderToRenderTexture() {}
  void DisableCamera() {}
  void EnableCamera() {}
};

}  // namespace game
