/*
 * Looks up the object's UiRect, searching again while none is held, and hit-tests through it; no
 * rect means no hit.
 */
#include "platform/ui/graphic.h"

#include "platform/core/scene_object.h"
#include "platform/ui/ui_rect.h"

namespace rs::ui {

const UiRect* Graphic::GetUiRect() const {
  if (!_rect) _rect = Object().GetComponent<UiRect>();
  return _rect.Get();
}

bool Graphic::HitTest(glm::vec2 screenPoint) const {
  const UiRect* rect = GetUiRect();
  return rect && rect->ContainsScreenPoint(screenPoint);
}

}  // namespace rs::ui
