#pragma once
// Where the pointer and key events come from: SDL, a script, or the game's bot. The input
// system polls its source once at the start of every frame.
#include "platform/core/screen.h"
#include "platform/input/input_event.h"

#include <vector>

namespace rs::input {

struct PollContext {
  double realTime = 0.0;  // real seconds since the world started, this frame and pauses included
  Screen screen;
  bool multiTouch = false;
};

class InputSource {
 public:
  virtual ~InputSource() = default;
  // Appends, in order, the events that happened since the previous poll.
  virtual void Poll(const PollContext& context, std::vector<InputEvent>& out) = 0;
};

}  // namespace rs::input
