/*
 * Computes the corrections for a puppet body as plain vectors, keeping no state between calls.
 */
#include "platform/puppet/drive.h"

#include <algorithm>
#include <cmath>

namespace rs::puppet {

glm::vec3 StableDrive(const glm::vec3& error, const glm::vec3& velocityError, float omega, float zeta, float dt) {
  if (omega <= 0.0f || dt <= 0.0f) return glm::vec3(0.0f);
  // Backward Euler of x'' = omega^2 e + 2 zeta omega e' over one step.
  const float k = omega * omega * dt;
  const float c = 2.0f * zeta * omega * dt;
  // With omega 10, zeta 1, dt 0.1, error 1 and no velocity error, k is 10, c is 2 and the change
  // is 10 / 4 = 2.5.
  return (k * error + (k * dt + c) * velocityError) / (1.0f + c + k * dt);
}

glm::vec3 RotationError(const glm::quat& to, const glm::quat& from) {
  glm::quat q = to * glm::inverse(from);
  // q and -q are the same turn; a non-negative w keeps the angle within pi.
  if (q.w < 0.0f) q = -q;
  const glm::vec3 v(q.x, q.y, q.z);
  const float s = glm::length(v);
  if (s < 1e-6f) return 2.0f * v;
  return v * (2.0f * std::atan2(s, std::clamp(q.w, -1.0f, 1.0f)) / s);
}

}  // namespace rs::puppet
