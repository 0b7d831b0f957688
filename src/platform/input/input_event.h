#pragma once
// One thing that happened to the pointer or the keyboard, as a source reports it. Positions are
// in pixels from the bottom-left corner of the screen, y up.
#include <glm/vec2.hpp>

namespace rs::input {

enum class Key { Space };

enum class InputEventType { PointerDown, PointerMove, PointerUp, KeyDown };

struct InputEvent {
  InputEventType type = InputEventType::PointerMove;
  glm::vec2 position{0.0f};  // pointer events
  Key key = Key::Space;      // key events
};

}  // namespace rs::input
