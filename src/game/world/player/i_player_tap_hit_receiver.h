#pragma once
// Receives the player's taps as world points: the press, every held frame after it, the release.
#include <glm/vec3.hpp>

namespace game {

class IPlayerTapHitReceiver {
 public:
  virtual ~IPlayerTapHitReceiver() = default;
  virtual void OnTapDown(glm::vec3 point) = 0;
  virtual void OnTapUp(glm::vec3 point) = 0;
  virtual void OnTapHold(glm::vec3 point) = 0;
};

}  // namespace game
