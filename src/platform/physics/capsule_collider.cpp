/*
 * Turns a whole height and a radius into the cylinder length and cap radius Bullet's capsule
 * takes, working them out afresh for each scale, so the stored fields stay unscaled.
 */
#include "platform/physics/capsule_collider.h"

#include <glm/gtc/constants.hpp>

#include "platform/physics/bullet_math.h"
#include "platform/physics/valid.h"

namespace rs::physics {

void CapsuleCollider::SetRadius(float radius) {
  if (!RequireFinite(radius, "capsule radius", Object())) return;
  _radius = std::abs(radius);
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  if (!RequireFinite(height, "capsule height", Object())) return;
  _height = std::abs(height);
  ShapeChanged();
}

std::pair<float, float> CapsuleCollider::Scaled(const glm::vec3& scale) const {
  const glm::vec3 s = glm::abs(scale);
  const float radius = _radius * std::max(s.x, s.z);
  const float height = _height * s.y;
  // With the defaults, a scale of (1, 1, 3) makes the radius 1.5 and 2 - 3 is clamped to 0,
  // leaving a sphere of radius 1.5.
  return {radius, std::max(0.0f, height - 2.0f * radius)};
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(const glm::vec3& scale) const {
  auto [radius, straight] = Scaled(scale);
  return std::make_unique<btCapsuleShape>(radius, straight);
}

float CapsuleCollider::Volume(const glm::vec3& scale) const {
  auto [r, straight] = Scaled(scale);
  return glm::pi<float>() * r * r * (straight + 4.0f / 3.0f * r);
}

}  // namespace rs::physics
