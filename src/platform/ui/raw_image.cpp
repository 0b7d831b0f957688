/*
 * Draws one quad over the element's rectangle, turning uvRect's position and size into the corner
 * pair Quad takes: {0.25, 0, 0.5, 1} spans u 0.25 to 0.75.
 */
#include "platform/ui/raw_image.h"

#include "platform/ui/draw_list_writer.h"
#include "platform/ui/ui_rect.h"

namespace rs::ui {

void RawImage::Populate(DrawListWriter& out, const Color& drawColor) const {
  const UiRect* uiRect = GetUiRect();
  if (!uiRect) return;
  const Rect rect = uiRect->LocalRect();
  if (rect.Width() <= 0.0f || rect.Height() <= 0.0f) return;
  if (texture)
    out.SetTexture(nullptr, texture);
  else
    out.SetTexture(image.get());
  out.Quad(rect.min, rect.max, {uvRect.x, uvRect.y, uvRect.x + uvRect.z, uvRect.y + uvRect.w}, PackColor(drawColor));
}

}  // namespace rs::ui
