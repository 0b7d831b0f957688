#include "platform/render/frustum.h"

#include <cmath>

#include <glm/geometric.hpp>

namespace rs {

Frustum::Frustum(const glm::mat4& m) {
  // Each clip-space bound (-w <= x, y, z <= w) read back as a plane in world space.
  const glm::vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
  const glm::vec4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
  const glm::vec4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
  const glm::vec4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
  _planes = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
}

bool Frustum::MayShow(const glm::mat4& toWorld, const glm::vec3& localMin, const glm::vec3& localMax) const {
  const glm::vec3 centre(toWorld * glm::vec4((localMin + localMax) * 0.5f, 1.0f));
  const glm::vec3 half = (localMax - localMin) * 0.5f;
  const glm::vec3 x(toWorld[0]), y(toWorld[1]), z(toWorld[2]);
  for (const glm::vec4& p : _planes) {
    const glm::vec3 n(p);
    // How far the box reaches towards the plane's inside from its centre, along its normal.
    const float reach =
        std::abs(glm::dot(n, x)) * half.x + std::abs(glm::dot(n, y)) * half.y + std::abs(glm::dot(n, z)) * half.z;
    if (glm::dot(n, centre) + p.w + reach < 0.0f) return false;
  }
  return true;
}

}  // namespace rs
