#pragma once
// The six planes of what a camera sees, taken from its view-projection matrix, for skipping
// meshes wholly outside it: they would cost their vertices and triangle set-up and show nothing.
#include <array>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace rs {

class Frustum {
 public:
  explicit Frustum(const glm::mat4& viewProjection);

  // False only when the box from `localMin` to `localMax`, carried into the world by the affine
  // `toWorld` (turned, scaled, even sheared), lies wholly outside one of the planes.
  bool MayShow(const glm::mat4& toWorld, const glm::vec3& localMin, const glm::vec3& localMax) const;

 private:
  std::array<glm::vec4, 6> _planes;  // inside where dot(xyz, p) + w >= 0
};

}  // namespace rs
