#pragma once
// A perspective camera on a scene object. Cameras draw in ascending `depth`; each draws the
// renderers whose object layer is in its `cullingMask`, to the screen or into its target
// texture. Projections use the pose the picture is drawn from, camera shake included.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec4.hpp>

#include <cstdint>

#include "platform/core/component.h"
#include "platform/render/camera_math.h"
#include "platform/render/render_texture.h"

namespace rs {

enum class CameraClearFlags {
  Sky,         // the sky gradient of the render environment
  SolidColor,  // backgroundColor (alpha kept, so a texture can be see-through)
  Depth,       // only depth: draws over what earlier cameras drew
  Nothing,
};

class Camera : public Component {
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  // Screens narrower than this aspect (width / height) still see the width fieldOfView shows at
  // it: the view opens up and down instead of losing its sides. 0: fieldOfView always.
  float narrowestAspect = 0.0f;
  float nearClipPlane = 0.1f;
  float farClipPlane = 500.0f;
  CameraClearFlags clearFlags = CameraClearFlags::Sky;
  glm::vec4 backgroundColor{0.0f, 0.0f, 0.0f, 0.0f};
  uint32_t cullingMask = 0xffffffffu;
  float depth = 0.0f;

  // Null draws to the screen.
  RenderTexture* TargetTexture() const { return _target.Get(); }
  void SetTargetTexture(RenderTexture* texture) { _target = texture; }
  bool DrawsToScreen() const { return !_target.RawUnchecked(); }

  // Size of what it draws to, in pixels.
  int PixelWidth() const;
  int PixelHeight() const;
  float Aspect() const;

  glm::vec3 EyePosition() const;
  glm::quat EyeRotation() const;
  glm::mat4 ViewMatrix() const;
  glm::mat4 ProjectionMatrix() const;
  CameraProjection Projection() const;

  // x, y in pixels from the bottom-left; z the distance in front of the camera (< 0: behind).
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  // x, y 0..1 from the bottom-left edge (outside that range: off screen); z as above.
  glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
  Ray ScreenPointToRay(const glm::vec2& screen) const;

  // An offset of the eye in the camera's own frame, set by the virtual-camera system's shake.
  void SetShake(const glm::vec3& offset, const glm::quat& rotation);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<RenderTexture> _target;
  glm::vec3 _shakeOffset{0.0f};
  glm::quat _shakeRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace rs
