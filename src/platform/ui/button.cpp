/*
 * Turns pointer events into a pressed state and a click, and shows that state as a tint each
 * frame.
 */
#include "platform/ui/button.h"

#include "platform/core/scene_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"

namespace rs::ui {

bool Button::IsInteractable() const {
  if (!interactable) return false;
  // The walk begins at the button's own object and goes up to the root, so a group on the button
  // itself counts too; disabled groups do not.
  for (const Transform* t = &GetTransform(); t; t = t->Parent())
    for (const auto& c : t->Object().Components())
      if (const auto* group = dynamic_cast<const CanvasGroup*>(c.get()))
        if (group->IsActiveAndEnabled() && !group->interactable) return false;
  return true;
}

void Button::OnPointerDown(const PointerEvent&) {
  if (IsInteractable()) _pressed = true;
}

void Button::OnPointerUp(const PointerEvent&) { _pressed = false; }

void Button::OnPointerClick(const PointerEvent&) {
  // Checked again because the button may have been disabled since the press.
  if (IsInteractable()) onClick.Raise();
}

void Button::LateUpdate() {
  // The tint follows the state every frame, so a button made non-interactable greys out at once.
  if (Graphic* graphic = Object().GetComponent<Graphic>())
    graphic->SetTint(!IsInteractable() ? disabledColor : _pressed ? pressedColor : normalColor);
}

// Otherwise a button disabled while held could come back still pressed.
void Button::OnDisable() { _pressed = false; }

}  // namespace rs::ui
