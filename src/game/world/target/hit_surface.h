#pragma once
// What a shot sounds like when it lands on an object: wood for crates, chests, log piles and
// doors, metal for barrels and safes. Enemies' body pieces sound by the piece (head or body).
#include "platform/core/component.h"

#include <string_view>

namespace rs {
class SceneObject;
}

namespace game {

class HitSurface : public rs::Component {
 public:
  std::string_view sound;
};

// The effect of a shot landing on `object` (or a parent of it); empty for the level's walls
// and floor, which the shot's own sound covers.
std::string_view HitSoundOf(rs::SceneObject& object);

}  // namespace game
