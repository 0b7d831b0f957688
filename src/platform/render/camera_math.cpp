/*
 * Builds perspective matrices and maps points both ways between world, viewport and pixels. The
 * screen versions only scale by the target size around the viewport ones, so both share one set of
 * rules.
 */
#include "platform/render/camera_math.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/matrix.hpp>

namespace rs {

glm::mat4 PerspectiveMatrix(float verticalFovDegrees, float aspect, float nearPlane, float farPlane) {
  return glm::perspective(glm::radians(verticalFovDegrees), aspect > 0.0f ? aspect : 1.0f, nearPlane, farPlane);
}

float FitWidthFieldOfView(float verticalFovDegrees, float aspect, float narrowestAspect) {
  if (narrowestAspect <= 0.0f || aspect <= 0.0f || aspect >= narrowestAspect) return verticalFovDegrees;
  // Half the width seen at the narrowest aspect, at distance 1, is kept. With 60 degrees,
  // narrowest 1 and aspect 0.5: tan 30 = 0.577, divided by 0.5 is 1.155, giving about 98 degrees.
  const float halfWidth = std::tan(glm::radians(verticalFovDegrees) * 0.5f) * narrowestAspect;
  return glm::degrees(2.0f * std::atan(halfWidth / aspect));
}

glm::vec3 WorldToViewport(const CameraProjection& camera, const glm::vec3& world) {
  const glm::vec4 eye = camera.view * glm::vec4(world, 1.0f);
  const glm::vec4 clip = camera.projection * eye;
  // w is 0 for points level with the eye; behind it w is negative and mirrors x and y, so callers
  // must check z.
  const float w = clip.w != 0.0f ? clip.w : 1e-6f;
  return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, -eye.z};
}

glm::vec3 WorldToScreen(const CameraProjection& camera, const glm::vec3& world) {
  const glm::vec3 v = WorldToViewport(camera, world);
  return {v.x * camera.width, v.y * camera.height, v.z};
}

Ray ViewportToRay(const CameraProjection& camera, const glm::vec2& viewport) {
  const glm::mat4 inverse = glm::inverse(camera.projection * camera.view);
  const glm::vec2 ndc = viewport * 2.0f - 1.0f;
  // Unprojected points are homogeneous and need the division by w before they can be subtracted.
  glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
  glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
  nearPoint /= nearPoint.w;
  farPoint /= farPoint.w;
  return {glm::vec3(nearPoint), glm::normalize(glm::vec3(farPoint - nearPoint))};
}

Ray ScreenToRay(const CameraProjection& camera, const glm::vec2& screen) {
  return ViewportToRay(camera, {screen.x / camera.width, screen.y / camera.height});
}

}  // namespace rs
