#pragma once
// Placed on the scene object of an enemy model's head muscle, it sets where that enemy's health
// bar floats instead of the usual spot: an offset from the head along the world axes.
#include <glm/vec3.hpp>

#include "platform/core/component.h"

namespace game {

// Where a bar floats above a head without a hint.
inline constexpr glm::vec3 kHealthBarDefaultOffset{0.0f, 1.2f, 0.0f};

class HealthBarAlignHint : public rs::Component {
 public:
  glm::vec3 localOffset = kHealthBarDefaultOffset;
};

}  // namespace game
