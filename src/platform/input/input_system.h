#pragma once
// The primary pointer (the left mouse button or the first finger) and the debug key, read once
// per frame from the current source. The pointer changes state at most once per frame: a press
// and a release that land in the same frame give a down this frame and an up the next, so no
// tap is lost; the events behind the second change wait for the next frame.
#include "platform/core/world_system.h"
#include "platform/input/input_event.h"
#include "platform/input/input_source.h"

#include <glm/vec2.hpp>

#include <memory>
#include <vector>

namespace rs::input {

class InputSystem : public rs::WorldSystem {
 public:
  InputSystem() = default;
  explicit InputSystem(std::shared_ptr<InputSource> source) : _source(std::move(source)) {}

  void BeginFrame(World& world) override;
  // Pausing releases a held pointer on the next frame, where it is, so whatever holds the
  // press (a UI button, a hold-to-spend slot, the gun) gets its release; the finger still down
  // after the pause counts for nothing until it is lifted.
  void PauseChanged(World& world, bool paused) override;

  bool PointerDown() const { return _down; }  // pressed this frame
  bool PointerHeld() const { return _held; }
  bool PointerUp() const { return _up; }  // released this frame
  // Pixels from the bottom-left corner, y up.
  glm::vec2 PointerPosition() const { return _position; }
  bool KeyDown(Key key) const;  // pressed this frame

  // With multi-touch off (the default) only the first finger drives the pointer.
  void SetMultiTouch(bool enabled) { _multiTouch = enabled; }
  bool MultiTouch() const { return _multiTouch; }

  // Replaces the source; events still waiting from the old one are dropped and the pointer
  // is released quietly. Shared, so the window's event listener can keep feeding the SDL
  // source safely whoever holds it now (a std::unique_ptr converts).
  void SetSource(std::shared_ptr<InputSource> source);

 private:
  void Apply(const InputEvent& event);

  std::shared_ptr<InputSource> _source;
  std::vector<InputEvent> _polled;
  std::vector<InputEvent> _waiting;  // a vector, not a deque: a deque allocates as it moves along
  std::vector<Key> _keysDown;
  glm::vec2 _position{0.0f};
  bool _down = false;
  bool _held = false;
  bool _up = false;
  bool _multiTouch = false;
};

}  // namespace rs::input
