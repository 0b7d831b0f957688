#pragma once
// Where the pointer and key events come from: SDL, a script, or the game's bot. The input
// system polls its source once at the start of every frame.
#include "platform/input/input_event.h"

#include <vector>

namespace rs {
class World;
}

namespace rs::input {

class InputSource {
 public:
  virtual ~InputSource() = default;
  // Appends, in order, the events that happened since the previous poll.
  virtual void Poll(World& world, std::vector<InputEvent>& out) = 0;
};

}  // namespace rs::input
