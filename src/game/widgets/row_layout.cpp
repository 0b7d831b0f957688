/*
 * Counts the children it will place, then places them from the left; both passes must skip the
 * same ones, or the row ends up off centre.
 */
#include "game/widgets/row_layout.h"

#include "platform/ui/ui_rect.h"

namespace game {

void RowLayout::LateUpdate() {
  int count = 0;
  for (rs::Transform* child : GetTransform().Children())
    if (child->Object().ActiveSelf() && child->Object().GetComponent<rs::ui::UiRect>()) ++count;
  // Three children 100 apart start at x = -100.
  float x = -0.5f * spacing * static_cast<float>(count - 1);
  for (rs::Transform* child : GetTransform().Children()) {
    if (!child->Object().ActiveSelf()) continue;
    auto* rect = child->Object().GetComponent<rs::ui::UiRect>();
    if (!rect) continue;
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetAnchoredPosition({x, 0.0f});
    x += spacing;
  }
}

}  // namespace game
