/*
 * Turns a camera's transform, shake and lens settings into view and projection matrices, then maps
 * points between world, viewport and screen with them. The target texture, or else the screen,
 * gives the pixel size behind both the aspect and the mapping. Matrices are rebuilt on every call,
 * so a query sees the current pose and shake.
 */
#include "platform/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/render/registered.h"

namespace rs {

int Camera::PixelWidth() const {
  if (const RenderTexture* t = TargetTexture()) return t->Width();
  return GetWorld().GetScreen().width;
}

int Camera::PixelHeight() const {
  if (const RenderTexture* t = TargetTexture()) return t->Height();
  return GetWorld().GetScreen().height;
}

float Camera::Aspect() const {
  const int h = PixelHeight();
  // 1920 by 1080 gives about 1.78; a height of zero gives 1 instead of dividing by it.
  return h > 0 ? static_cast<float>(PixelWidth()) / static_cast<float>(h) : 1.0f;
}

glm::vec3 Camera::EyePosition() const {
  const Transform& t = GetTransform();
  // The offset runs along the camera's unshaken axes: with a 90 degree turn about y, (1, 0, 0)
  // shifts the eye by (0, 0, -1).
  return t.Position() + t.Rotation() * _shakeOffset;
}

glm::quat Camera::EyeRotation() const { return GetTransform().Rotation() * _shakeRotation; }

glm::mat4 Camera::ViewMatrix() const {
  // Built from position and rotation alone, so the transform's scale never enters the view.
  const glm::mat4 eye = glm::translate(glm::mat4(1.0f), EyePosition()) * glm::mat4_cast(EyeRotation());
  return glm::inverse(eye);
}

glm::mat4 Camera::ProjectionMatrix() const {
  const float aspect = Aspect();
  return PerspectiveMatrix(FitWidthFieldOfView(fieldOfView, aspect, narrowestAspect), aspect, nearClipPlane,
                           farClipPlane);
}

CameraProjection Camera::Projection() const {
  return {ViewMatrix(), ProjectionMatrix(), static_cast<float>(PixelWidth()), static_cast<float>(PixelHeight())};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const { return WorldToScreen(Projection(), world); }

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const { return WorldToViewport(Projection(), world); }

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const { return ScreenToRay(Projection(), screen); }

// Replaces the previous shake rather than adding to it, and leaves the transform untouched; it
// holds until the next call.
void Camera::SetShake(const glm::vec3& offset, const glm::quat& rotation) {
  _shakeOffset = offset;
  _shakeRotation = rotation;
}

void Camera::OnEnable() { render_detail::Register(this, /*add=*/true); }

void Camera::OnDisable() { render_detail::Register(this, /*add=*/false); }

}  // namespace rs
