#include "platform/physics/explosion.h"

namespace rs::physics {

glm::vec3 ExplosionPush(float force, const glm::vec3& centre, float radius, float upwardsModifier,
                        const glm::vec3& bodyCentre) {
  if (radius <= 0.0f) return glm::vec3(0.0f);
  const float distance = glm::length(bodyCentre - centre);
  if (distance >= radius) return glm::vec3(0.0f);
  const glm::vec3 from = centre - glm::vec3(0.0f, upwardsModifier, 0.0f);
  glm::vec3 direction = bodyCentre - from;
  const float length = glm::length(direction);
  // A body sitting exactly on the (lowered) centre is pushed straight up.
  direction = length > 1e-6f ? direction / length : glm::vec3(0.0f, 1.0f, 0.0f);
  return direction * (force * (1.0f - distance / radius));
}

}  // namespace rs::physics
