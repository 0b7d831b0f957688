#pragma once
// The desktop and phone pointer: the left mouse button and touch fingers, plus the space key.
// The window hands every SDL event to Handle(); the next poll turns them into pointer events
// in screen pixels from the bottom-left corner. Mouse events that SDL synthesises from touches
// are skipped, so a finger never counts twice. Losing the window's focus releases the pointer.
#include "platform/input/input_source.h"

#include <SDL2/SDL_events.h>

#include <deque>
#include <vector>

namespace rs::input {

class SdlInputSource : public InputSource {
 public:
  // Events waiting for a poll are capped, so a source that is not installed (the bot is
  // playing) does not grow without end; the oldest go first.
  static constexpr size_t kMaxPending = 1024;

  void Handle(const SDL_Event& event);
  void Poll(const PollContext& context, std::vector<InputEvent>& out) override;

 private:
  void Convert(const SDL_Event& event, const PollContext& context, std::vector<InputEvent>& out);
  void Finger(const SDL_TouchFingerEvent& finger, const PollContext& context, std::vector<InputEvent>& out);

  std::deque<SDL_Event> _pending;
  // With multi-touch off: the one finger that drives the pointer. With it on: every finger
  // down, the pointer is held while any is and follows the newest.
  std::vector<SDL_FingerID> _fingers;
  glm::vec2 _position{0.0f};  // the last pointer position handed out
};

}  // namespace rs::input
