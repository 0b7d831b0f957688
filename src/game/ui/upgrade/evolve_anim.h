#pragma once
// The change from one gun to the next on the upgrade screen. Until its animation is in the
// game, the change is over at once.
#include <functional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/component.h"

namespace game {

class EvolveAnim : public rs::Component {
 public:
  // Plays the change from gun model `first` to gun model `second`, starting at the player's gun
  // pose, and calls onComplete when it has ended.
  void ShowSwitchAnimation(glm::vec3 refPos, glm::quat refRot, int first, int second, std::function<void()> onComplete) {
    (void)refPos;
    (void)refRot;
    (void)first;
    (void)second;
    if (onComplete) onComplete();
  }
};

}  // namespace game
