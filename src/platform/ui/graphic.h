#pragma once
// Anything the UI draws: a colour, whether presses stop at it, and its triangles. A graphic
// covers the UiRect of its own object (an object without one draws nothing).
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/color.h"
#include "platform/ui/rect.h"

namespace rs::ui {

class DrawListWriter;
class UiRect;

class Graphic : public Component {
 public:
  Color color{1.0f};
  // Presses hit this graphic (and so the widget it belongs to) and do not pass below it.
  bool raycastTarget = true;

  // Getter and setter pair for colour and fade tweens.
  Color GetColor() const { return color; }
  void SetColor(const Color& c) { color = c; }

  // A multiplier kept apart from the colour, for a button's state tint, so a colour tween and the
  // tint never fight.
  Color Tint() const { return _tint; }
  void SetTint(const Color& tint) { _tint = tint; }

  const UiRect* GetUiRect() const;
  // True when the screen point lies on this graphic.
  bool HitTest(glm::vec2 screenPoint) const;

  // Appends the triangles in local units; `drawColor` is colour x tint x group alpha.
  virtual void Populate(DrawListWriter& out, const Color& drawColor) const = 0;

 private:
  Color _tint{1.0f};
  mutable Ref<UiRect> _rect;
};

}  // namespace rs::ui
