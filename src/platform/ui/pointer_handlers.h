#pragma once
// Components that react to the pointer implement these. A press goes to the first handler found
// from the topmost hit graphic up through its ancestors. The release goes to the object that took
// the press, wherever the pointer is by then; a click follows only when the release is over the
// same click handler that was under the press.
#include <glm/glm.hpp>

namespace rs::ui {

struct PointerEvent {
  glm::vec2 position{0.0f};       // screen pixels, bottom-left, y up
  glm::vec2 pressPosition{0.0f};  // where the press began
};

class IPointerDownHandler {
 public:
  virtual void OnPointerDown(const PointerEvent& event) = 0;

 protected:
  ~IPointerDownHandler() = default;
};

class IPointerUpHandler {
 public:
  virtual void OnPointerUp(const PointerEvent& event) = 0;

 protected:
  ~IPointerUpHandler() = default;
};

class IPointerClickHandler {
 public:
  virtual void OnPointerClick(const PointerEvent& event) = 0;

 protected:
  ~IPointerClickHandler() = default;
};

}  // namespace rs::ui
