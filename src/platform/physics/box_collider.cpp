/*
 * Keeps the edge lengths non-negative and derives Bullet's shape and the volume from them, with
 * mirrored scales counted as positive.
 */
#include "platform/physics/box_collider.h"

#include "platform/physics/bullet_math.h"
#include "platform/physics/valid.h"

namespace rs::physics {

void BoxCollider::SetSize(const glm::vec3& size) {
  if (!RequireFinite(size, "box size", Object())) return;
  _size = glm::abs(size);
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(const glm::vec3& scale) const {
  // Bullet takes half extents: size (2, 4, 6) at scale 1 gives (1, 2, 3).
  return std::make_unique<btBoxShape>(ToBt(glm::abs(_size * scale) * 0.5f));
}

float BoxCollider::Volume(const glm::vec3& scale) const {
  const glm::vec3 s = glm::abs(_size * scale);
  return s.x * s.y * s.z;
}

}  // namespace rs::physics
