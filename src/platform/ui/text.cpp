/*
 * Turns a string into glyph quads inside the element's rectangle. Layout cuts the text into lines,
 * FirstBaseline and LineStart place them by the alignment, and Populate walks a pen along each
 * one. The lines live in _lines, a scratch buffer that measuring and drawing both overwrite, so
 * Layout has to run before anything that reads it. Without a font, measuring gives zeros and
 * nothing is drawn.
 */
#include "platform/ui/text.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/ui/draw_list_writer.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_system.h"

namespace rs::ui {

namespace {

FontLibrary* Library(const World& world) {
  UiSystem* ui = world.FindSystem<UiSystem>();
  return ui ? &ui->Fonts() : nullptr;
}

}  // namespace

const Font* Text::GetFont() const {
  const FontLibrary* fonts = Library(GetWorld());
  return fonts ? fonts->Get(style) : nullptr;
}

// One greedy pass. Lines are byte ranges into `text`, so they hold only until the text changes. At
// least one line is pushed even for empty text, which keeps the `_lines.size() - 1` of the callers
// from wrapping round.
void Text::Layout(const Font& font, float maxWidth) const {
  _lines.clear();
  Line line;
  size_t lastSpace = std::string::npos;
  float widthAtSpace = 0.0f;
  for (size_t i = 0; i < text.size();) {
    const size_t at = i;
    const char32_t c = NextCodepoint(text, i);
    if (c == U'\n') {
      line.end = at;
      _lines.push_back(line);
      // `i` is already past the newline and `at` is on it, so neither line contains it; a trailing
      // newline leaves an empty last line.
      line = {i, i, 0.0f};
      lastSpace = std::string::npos;
      continue;
    }
    const float advance = font.Advance(c) * fontSize;
    // A space never causes a break, so it may hang past maxWidth, and a word with no space before
    // it on its line overflows whole.
    if (maxWidth > 0.0f && c != U' ' && line.width + advance > maxWidth && lastSpace != std::string::npos) {
      // Break at the last space; the word being built moves to the next line.
      _lines.push_back({line.begin, lastSpace, widthAtSpace});
      line.begin = lastSpace + 1;
      // With advances of 10 and maxWidth 45, "aa bb" breaks at the second b: the first line keeps
      // width 20, and 40 - (20 + 10) leaves 10 for the b already moved down.
      line.width -= widthAtSpace + font.Advance(U' ') * fontSize;
      lastSpace = std::string::npos;
    }
    if (c == U' ') {
      lastSpace = at;
      widthAtSpace = line.width;
    }
    line.width += advance;
  }
  line.end = text.size();
  _lines.push_back(line);
}

float Text::LineStart(const Line& line, const Rect& rect) const {
  switch (horizontalAlign) {
    case HorizontalAlign::Left:
      return rect.min.x;
    case HorizontalAlign::Right:
      return rect.max.x - line.width;
    case HorizontalAlign::Center:
      break;
  }
  return rect.Center().x - line.width * 0.5f;
}

// Descent counts as negative here and y runs up, so later lines lie below this baseline. For
// ascent 30, descent -10, line spacing 45 and two lines, Middle in a rectangle from 0 to 200 gives
// 100 + 42.5 - 30 = 112.5.
float Text::FirstBaseline(const Font& font, const Rect& rect) const {
  const float ascent = font.Ascent() * fontSize;
  const float descent = font.Descent() * fontSize;
  const float between = font.LineHeight() * fontSize * static_cast<float>(_lines.size() - 1);
  switch (verticalAlign) {
    case VerticalAlign::Top:
      return rect.max.y - ascent;
    case VerticalAlign::Bottom:
      return rect.min.y - descent + between;
    case VerticalAlign::Middle:
      break;
  }
  const float blockHeight = ascent - descent + between;
  return rect.Center().y + blockHeight * 0.5f - ascent;
}

glm::vec2 Text::PreferredSize() const {
  const Font* font = GetFont();
  if (!font) return glm::vec2(0.0f);
  // Measures unwrapped whatever `wrap` says, and leaves those lines in _lines; the other callers
  // lay out again for their own width.
  Layout(*font, 0.0f);
  float width = 0.0f;
  for (const Line& line : _lines) width = std::max(width, line.width);
  const float height =
      (font->Ascent() - font->Descent() + font->LineHeight() * static_cast<float>(_lines.size() - 1)) * fontSize;
  return {width, height};
}

Rect Text::TextBounds() const {
  const Font* font = GetFont();
  const UiRect* uiRect = GetUiRect();
  if (!font || !uiRect) return {};
  const Rect rect = uiRect->LocalRect();
  Layout(*font, wrap ? rect.Width() : 0.0f);
  float baseline = FirstBaseline(*font, rect);
  // Starts inside out, so the first line sets both corners.
  Rect bounds{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
  for (const Line& line : _lines) {
    const float x = LineStart(line, rect);
    bounds.min = glm::min(bounds.min, glm::vec2(x, baseline + font->Descent() * fontSize));
    bounds.max = glm::max(bounds.max, glm::vec2(x + line.width, baseline + font->Ascent() * fontSize));
    baseline -= font->LineHeight() * fontSize;
  }
  return bounds;
}

void Text::Populate(DrawListWriter& out, const Color& drawColor) const {
  const UiRect* uiRect = GetUiRect();
  UiSystem* ui = GetWorld().FindSystem<UiSystem>();
  const FontLibrary* fonts = ui ? &ui->Fonts() : nullptr;
  const Font* font = fonts ? fonts->Get(style) : nullptr;
  if (!uiRect || !font || text.empty()) return;
  const Rect rect = uiRect->LocalRect();
  Layout(*font, wrap ? rect.Width() : 0.0f);
  // The pixels the text fills where it is drawn: fewer in a frame drawn at a reduced resolution.
  const float screenSize = fontSize * std::abs(GetTransform().LossyScale().y) * ui->PixelScale();
  const Font::Bake& bake = font->BakeFor(screenSize);
  // Scales glyph boxes from the baked size to fontSize: a bake of 64 shown at 40 gives 0.625.
  // Advances use fontSize directly, so the choice of bake never moves a line break.
  const float k = fontSize / bake.size;
  const float firstBaseline = FirstBaseline(*font, rect);
  out.SetTexture(fonts->Atlas().get());

  // Draws the whole text once, shifted by `offset`; the effects are further copies of it in
  // another colour.
  auto emit = [&](glm::vec2 offset, uint32_t rgba) {
    float baseline = firstBaseline;
    for (const Line& line : _lines) {
      glm::vec2 pen(LineStart(line, rect), baseline);
      for (size_t i = line.begin; i < line.end;) {
        const char32_t c = NextCodepoint(text, i);
        const Font::Glyph& g = font->GlyphOf(bake, c);
        // A glyph box without width gets no quad, but the pen still moves on by its advance.
        if (g.max.x > g.min.x) out.Quad(pen + offset + g.min * k, pen + offset + g.max * k, g.uv, rgba);
        pen.x += font->Advance(c) * fontSize;
      }
      baseline -= font->LineHeight() * fontSize;
    }
  };

  Color effectDraw = effectColor;
  // The effect fades with the label: 0.75 under a draw alpha of 0.5 becomes 0.375.
  effectDraw.a *= drawColor.a;
  const uint32_t effectRgba = PackColor(effectDraw);
  if (effect == TextEffect::Shadow) {
    emit(effectDistance, effectRgba);
  } else if (effect == TextEffect::Outline) {
    const float w = std::abs(effectDistance.x);
    // About 1 / sqrt(2), which puts the diagonal copies at the same distance w as the straight
    // ones.
    constexpr float kDiagonal = 0.7071f;
    const std::array<glm::vec2, 8> ring{glm::vec2(w, 0),
                                        {-w, 0},
                                        {0, w},
                                        {0, -w},
                                        {w * kDiagonal, w * kDiagonal},
                                        {-w * kDiagonal, w * kDiagonal},
                                        {w * kDiagonal, -w * kDiagonal},
                                        {-w * kDiagonal, -w * kDiagonal}};
    for (const glm::vec2& offset : ring) emit(offset, effectRgba);
  }
  // Comes last so that the text lies over its own shadow or outline.
  emit(glm::vec2(0.0f), PackColor(drawColor));
}

}  // namespace rs::ui
