#pragma once
// What a hit's source can tell its target: where it landed. A shot knows during the damage
// call of its direct hit; a blast has no one landing point.
#include <glm/vec3.hpp>

namespace game {

class ILandingPoint {
 public:
  virtual ~ILandingPoint() = default;
  // Null when there is no one point.
  virtual const glm::vec3* LandingPoint() const = 0;
};

}  // namespace game
