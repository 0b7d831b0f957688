/*
 * Each poll yields one pointer event, a press or release when the held state flips and a move
 * otherwise, plus an optional key event; without a brain it yields nothing.
 */
#include "platform/input/bot_input_source.h"

namespace rs::input {

void BotInputSource::Poll(const PollContext& context, std::vector<InputEvent>& out) {
  if (!_brain) return;
  const BotPointer pointer = _brain(context);
  if (pointer.held != _held)
    out.push_back({pointer.held ? InputEventType::PointerDown : InputEventType::PointerUp, pointer.position});
  else
    out.push_back({InputEventType::PointerMove, pointer.position});
  _held = pointer.held;
  if (pointer.spaceKey) out.push_back({InputEventType::KeyDown, pointer.position, Key::Space});
}

}  // namespace rs::input
