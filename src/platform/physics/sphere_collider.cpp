/*
 * Builds a sphere's collision shape and computes its volume, both from the same scaled radius so
 * that they agree.
 */
#include "platform/physics/sphere_collider.h"

#include <glm/gtc/constants.hpp>

#include "platform/physics/bullet_math.h"
#include "platform/physics/valid.h"

namespace rs::physics {

void SphereCollider::SetRadius(float radius) {
  if (!RequireFinite(radius, "sphere radius", Object())) return;
  _radius = std::abs(radius);
  ShapeChanged();
}

// Absolute values keep a mirrored scale from giving a negative radius: radius 0.5 with scale (1,
// -3, 2) gives 1.5.
float SphereCollider::ScaledRadius(const glm::vec3& scale) const {
  const glm::vec3 s = glm::abs(scale);
  return _radius * std::max(s.x, std::max(s.y, s.z));
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(const glm::vec3& scale) const {
  return std::make_unique<btSphereShape>(ScaledRadius(scale));
}

float SphereCollider::Volume(const glm::vec3& scale) const {
  const float r = ScaledRadius(scale);
  return 4.0f / 3.0f * glm::pi<float>() * r * r * r;
}

}  // namespace rs::physics
