#pragma once
// What a ray cast reports about the nearest collider it hit.
#include <glm/glm.hpp>

#include "platform/core/ref.h"

namespace rs::physics {

class Collider;
class RigidBody;

struct RaycastHit {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0.0f;
  Ref<Collider> collider;
  Ref<RigidBody> rigidBody;  // empty for a static collider
};

}  // namespace rs::physics
