#pragma once
// A pressable widget: onClick is raised when a press that began on the button is released over
// it. The button tints the graphic on its object (normal, pressed, disabled) and shrinks its
// subtree by pressScale while held. A button that is not interactable, or sits under a
// non-interactable group, ignores presses (it still stops them from reaching what lies below).
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/ui/color.h"
#include "platform/ui/pointer_handlers.h"

namespace rs::ui {

class Button : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
 public:
  Event<> onClick;
  bool interactable = true;
  Color normalColor{1.0f};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledColor{0.6f, 0.6f, 0.6f, 0.5f};
  float pressScale = 0.94f;

  // Interactable itself and under no non-interactable group.
  bool IsInteractable() const;
  bool IsPressed() const { return _pressed; }
  // The scale the UI system applies to the subtree this frame.
  float VisualScale() const { return _pressed && IsInteractable() ? pressScale : 1.0f; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  bool _pressed = false;
};

}  // namespace rs::ui
