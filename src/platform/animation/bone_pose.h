#pragma once
// One bone's local pose, and the blend used by crossfades.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/transform.h"

namespace rs::anim {

struct BonePose {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};
};

// `weight` 0 gives `a`, 1 gives `b`; rotations take the shorter way.
inline BonePose Blend(const BonePose& a, const BonePose& b, float weight) {
  return {glm::mix(a.position, b.position, weight), glm::slerp(a.rotation, b.rotation, weight),
          glm::mix(a.scale, b.scale, weight)};
}

// Turns a bone by Euler degrees after its current rotation (the way clips offset the rest pose).
inline void Rotate(BonePose& pose, const glm::vec3& degrees) { pose.rotation = pose.rotation * QuatFromEuler(degrees); }

}  // namespace rs::anim
