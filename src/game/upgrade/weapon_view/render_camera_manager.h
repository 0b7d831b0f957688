#pragma once
// What the two gun cameras of the upgrade screen share: the camera that draws the gun, and the
// screen-sized render texture (8-bit RGBA colour, 32-bit float depth with 8-bit stencil) made
// when the manager is created and released when it is destroyed. The texture is not resized.
#include <memory>

#include "platform/core/scene_object.h"
#include "platform/render/camera.h"
#include "platform/render/render_texture.h"

namespace game {

class RenderCameraManager : public rs::Component {
 public:
  rs::Ref<rs::Camera> camera;

  // Null before the manager is created and after it is destroyed.
  rs::RenderTexture* currentRenderTexture() const { return _currentRenderTexture.get(); }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  std::unique_ptr<rs::RenderTexture> _currentRenderTexture;
};

}  // namespace game
