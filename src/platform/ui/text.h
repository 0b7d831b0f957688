#pragma once
// A text label laid out in the element's rectangle: lines split at '\n' (and at spaces when
// wrapping), aligned left / centre / right and top / middle / bottom. An outline or a drop
// shadow keeps it readable over the 3D scene. Labels do not stop presses unless asked to.
#include <string>
#include <vector>

#include "platform/ui/font.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect.h"

namespace rs::ui {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };
enum class TextEffect { None, Shadow, Outline };

class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }

  std::string text;
  float fontSize = 40.0f;  // pixels of the canvas
  FontStyle style = FontStyle::Regular;
  HorizontalAlign horizontalAlign = HorizontalAlign::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool wrap = false;
  TextEffect effect = TextEffect::None;
  Color effectColor{0.0f, 0.0f, 0.0f, 0.75f};
  glm::vec2 effectDistance{3.0f, -3.0f};  // shadow offset; an outline uses its x as the width

  void SetText(std::string value) { text = std::move(value); }
  // Width of the widest line and height of all lines, unwrapped.
  glm::vec2 PreferredSize() const;
  // The box the glyph pens cover (advance widths, ascent to descent) in local units, as laid out.
  Rect TextBounds() const;

  void Populate(DrawListWriter& out, const Color& drawColor) const override;

 private:
  struct Line {
    size_t begin = 0, end = 0;
    float width = 0.0f;
  };
  const Font* GetFont() const;
  // Splits the text into lines, breaking at spaces to stay within maxWidth when it is above 0.
  void Layout(const Font& font, float maxWidth) const;
  float LineStart(const Line& line, const Rect& rect) const;
  float FirstBaseline(const Font& font, const Rect& rect) const;

  mutable std::vector<Line> _lines;
};

}  // namespace rs::ui
