#pragma once
// The projections shared by every backend, so a headless run sees the same screen positions as
// the window. Viewport coordinates run 0..1 from the bottom-left; screen coordinates are pixels
// from the bottom-left, y up; z is the distance in front of the camera (negative behind it).
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/render/ray.h"

namespace rs {

struct CameraProjection {
  glm::mat4 view{1.0f};        // world to camera (camera looks along -z)
  glm::mat4 projection{1.0f};  // OpenGL clip space, depth -1..1
  float width = 1.0f;          // target size in pixels
  float height = 1.0f;
};

glm::mat4 PerspectiveMatrix(float verticalFovDegrees, float aspect, float nearPlane, float farPlane);
// The vertical field of view that shows, at `aspect`, the width `verticalFovDegrees` shows at
// `narrowestAspect`: wider for screens narrower than that, unchanged otherwise (or when
// `narrowestAspect` is 0).
float FitWidthFieldOfView(float verticalFovDegrees, float aspect, float narrowestAspect);
glm::vec3 WorldToViewport(const CameraProjection& camera, const glm::vec3& world);
glm::vec3 WorldToScreen(const CameraProjection& camera, const glm::vec3& world);
// From the near plane through the viewport point, unit direction.
Ray ViewportToRay(const CameraProjection& camera, const glm::vec2& viewport);
Ray ScreenToRay(const CameraProjection& camera, const glm::vec2& screen);

}  // namespace rs
