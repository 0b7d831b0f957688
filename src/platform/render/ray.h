#pragma once
// A half-line from a point along a unit direction (camera rays through the pointer).
#include <glm/vec3.hpp>

namespace rs {

struct Ray {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, -1.0f};
  glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace rs
