/*
 * Slides the magazine in from 5 units below, unless already active.
 */
#include "game/world/weapon/magazine.h"

namespace game {

void Magazine::ActivateWithAnimation() {
  if (Object().ActiveSelf()) return;
  SlideIn({0.0f, -5.0f, 0.0f});
}

}  // namespace game
