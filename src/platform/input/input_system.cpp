/*
 * Turns the events of a polled source into pointer and key state that holds for one frame.
 * BeginFrame clears the one-frame flags, queues the new events in _waiting behind those left over,
 * and passes them in order to Apply until a second press or release has to wait. PauseChanged and
 * SetSource edit that same queue.
 */
#include "platform/input/input_system.h"

#include "platform/core/world.h"

#include <algorithm>
#include <cstddef>

namespace rs::input {

namespace {
bool IsEdge(InputEventType type) { return type == InputEventType::PointerDown || type == InputEventType::PointerUp; }
}  // namespace

void InputSystem::BeginFrame(World& world) {
  _down = _up = false;
  _keysDown.clear();
  if (_source) {
    _polled.clear();
    _source->Poll({world.GetClock().WallTime(), world.GetScreen(), _multiTouch}, _polled);
    _waiting.insert(_waiting.end(), _polled.begin(), _polled.end());
  }
  bool changed = false;
  size_t applied = 0;
  for (; applied < _waiting.size(); ++applied) {
    const InputEvent& event = _waiting[applied];
    if (IsEdge(event.type)) {
      // A repeated press while held (or release while up) changes nothing.
      const bool redundant = (event.type == InputEventType::PointerDown) == _held;
      // Stopping here instead of skipping the event keeps the order: for a queue of down, up,
      // move, the first frame applies the down, the next one the up and the move.
      if (!redundant && changed) break;  // the second change of this frame waits
      if (!redundant) changed = true;
    }
    Apply(event);
  }
  _waiting.erase(_waiting.begin(), _waiting.begin() + static_cast<std::ptrdiff_t>(applied));
}

void InputSystem::Apply(const InputEvent& event) {
  switch (event.type) {
    case InputEventType::PointerDown:
      if (!_held) _down = true;
      _held = true;
      _position = event.position;
      break;
    case InputEventType::PointerUp:
      if (_held) _up = true;
      _held = false;
      _position = event.position;
      break;
    case InputEventType::PointerMove:
      _position = event.position;
      break;
    case InputEventType::KeyDown:
      _keysDown.push_back(event.key);
      break;
  }
}

void InputSystem::PauseChanged(World&, bool paused) {
  if (!paused) return;
  // Presses still waiting would start a hold behind the pause card: they are dropped.
  std::erase_if(_waiting, [](const InputEvent& e) { return e.type == InputEventType::PointerDown; });
  // At the front, this release comes before everything else queued; a release already waiting then
  // finds the pointer up and sets no flag.
  if (_held) _waiting.insert(_waiting.begin(), {InputEventType::PointerUp, _position});
}

bool InputSystem::KeyDown(Key key) const {
  return std::find(_keysDown.begin(), _keysDown.end(), key) != _keysDown.end();
}

void InputSystem::SetSource(std::shared_ptr<InputSource> source) {
  _source = std::move(source);
  _waiting.clear();
  _held = false;
}

}  // namespace rs::input
