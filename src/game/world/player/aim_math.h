#pragma once
// Directions and facings shared by the gun holder and the view's aim.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace game {

// Unit vector from `from` to `to`; the zero vector when they are 0.00001 apart or closer.
inline glm::vec3 DirectionTowards(const glm::vec3& from, const glm::vec3& to) {
  const glm::vec3 d = to - from;
  const float length = glm::length(d);
  return length > 0.00001f ? d / length : glm::vec3(0.0f);
}

// The rotation that makes forward (-z) point along `direction` with world up kept up. A zero
// direction, or one straight up or down, has no such facing: `current` is kept instead.
inline glm::quat LookRotation(const glm::vec3& direction, const glm::quat& current) {
  const float length = glm::length(direction);
  if (length <= 0.00001f) return current;
  const glm::vec3 forward = direction / length;
  if (glm::length(glm::cross(forward, glm::vec3(0, 1, 0))) < 1e-6f) return current;
  return glm::quatLookAtRH(forward, glm::vec3(0, 1, 0));
}

}  // namespace game
