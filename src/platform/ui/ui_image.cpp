/*
 * Turns a sprite, or a plain colour, into quads or a triangle fan over the element's rectangle.
 * Populate sets the texture first and then hands the rectangle to the routine for the image's
 * type. Partial fills cut the sprite instead of squeezing it, because their texture coordinates
 * are worked out from the same local points as their corners.
 */
#include "platform/ui/ui_image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/ui/draw_list_writer.h"
#include "platform/ui/ui_rect.h"

namespace rs::ui {

namespace {

// The texture coordinate of a local point of the rectangle (uv's v0 is the top edge).
glm::vec2 UvAt(const Rect& rect, const glm::vec4& uv, glm::vec2 p) {
  // The lower bound avoids a division by zero on an empty side. At the bottom edge t.y is 0 and v
  // is uv.w, the sprite's lower edge.
  const glm::vec2 t = (p - rect.min) / glm::max(rect.Size(), glm::vec2(1e-6f));
  return {uv.x + (uv.z - uv.x) * t.x, uv.w + (uv.y - uv.w) * t.y};
}

// Where a ray from the centre at `angle` leaves the rectangle (angles measured in the unit square,
// so the corners sit at 45, 135, 225 and 315 degrees whatever the aspect).
glm::vec2 EdgePoint(const Rect& rect, float angle) {
  const glm::vec2 d(std::cos(angle), std::sin(angle));
  // Dividing by the larger component pushes the direction out to the unit square: 45 degrees gives
  // (1, 1), a corner. That component is never below about 0.707, so the division holds for every
  // angle.
  const glm::vec2 q = d / std::max(std::abs(d.x), std::abs(d.y));
  return rect.Center() + q * rect.Size() * 0.5f;
}

// Angles run counter-clockwise from the right, in radians; Bottom is -90 degrees.
float RadialStartAngle(FillOrigin origin) {
  constexpr float kPi = std::numbers::pi_v<float>;
  switch (origin) {
    case FillOrigin::Right:
      return 0.0f;
    case FillOrigin::Top:
      return kPi * 0.5f;
    case FillOrigin::Left:
      return kPi;
    case FillOrigin::Bottom:
      break;
  }
  return -kPi * 0.5f;
}

}  // namespace

// fillAmount is also a public field, so the fill routines clamp it again when they read it.
void Image::SetFillAmount(float amount) { fillAmount = std::clamp(amount, 0.0f, 1.0f); }

void Image::Populate(DrawListWriter& out, const Color& drawColor) const {
  const UiRect* uiRect = GetUiRect();
  if (!uiRect) return;
  const Rect rect = uiRect->LocalRect();
  if (rect.Width() <= 0.0f || rect.Height() <= 0.0f) return;
  out.SetTexture(sprite.texture.get());
  const uint32_t rgba = PackColor(drawColor);
  switch (type) {
    case ImageType::Simple:
      out.Quad(rect.min, rect.max, sprite.Uv(), rgba);
      break;
    case ImageType::Sliced:
      Sliced(out, rect, rgba);
      break;
    case ImageType::Filled:
      if (fillMethod == FillMethod::Horizontal)
        Horizontal(out, rect, rgba);
      else
        Radial(out, rect, rgba);
      break;
  }
}

void Image::Sliced(DrawListWriter& out, const Rect& rect, uint32_t rgba) const {
  const glm::vec4 uv = sprite.Uv();
  const glm::vec2 spriteSize = glm::max(sprite.Size(), glm::vec2(1.0f));
  // Borders in local units; shrunk together when the rectangle is smaller than both borders.
  glm::vec4 border = sprite.border;
  // Borders of 32 and 32 in a width of 48 give 0.75, so each shrinks to 24 and they meet in the
  // middle. The 1e-6 covers sprites without borders.
  const float fitX = std::min(1.0f, rect.Width() / std::max(border.x + border.z, 1e-6f));
  const float fitY = std::min(1.0f, rect.Height() / std::max(border.y + border.w, 1e-6f));
  border *= glm::vec4(fitX, fitY, fitX, fitY);
  const std::array<float, 4> xs{rect.min.x, rect.min.x + border.x, rect.max.x - border.z, rect.max.x};
  const std::array<float, 4> ys{rect.min.y, rect.min.y + border.y, rect.max.y - border.w, rect.max.y};
  const glm::vec2 uvScale = glm::vec2(uv.z - uv.x, uv.w - uv.y) / spriteSize;
  // Uses the sprite's own borders, not the shrunk ones, so a tight rectangle scales the corners
  // down instead of cropping them.
  const std::array<float, 4> us{uv.x, uv.x + sprite.border.x * uvScale.x, uv.z - sprite.border.z * uvScale.x, uv.z};
  // v runs down the atlas while y runs up the screen.
  const std::array<float, 4> vs{uv.w, uv.w - sprite.border.y * uvScale.y, uv.y + sprite.border.w * uvScale.y, uv.y};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      // Drops cells without area, as when a border is 0 or the borders have used up the middle.
      if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
      out.Quad({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j + 1], us[i + 1], vs[j]}, rgba);
    }
}

void Image::Horizontal(DrawListWriter& out, const Rect& rect, uint32_t rgba) const {
  const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
  if (amount <= 0.0f) return;
  Rect part = rect;
  // Any origin other than Right fills from the left. At 0.25 of a 200 wide rectangle, 50 units
  // show with the first quarter of the sprite.
  if (fillOrigin == FillOrigin::Right)
    part.min.x = rect.max.x - rect.Width() * amount;
  else
    part.max.x = rect.min.x + rect.Width() * amount;
  const glm::vec4 uv = sprite.Uv();
  const glm::vec2 uvMin = UvAt(rect, uv, part.min);
  const glm::vec2 uvMax = UvAt(rect, uv, part.max);
  // The lower corner carries the larger v, so the two v values swap places to put the top edge
  // first.
  out.Quad(part.min, part.max, {uvMin.x, uvMax.y, uvMax.x, uvMin.y}, rgba);
}

void Image::Radial(DrawListWriter& out, const Rect& rect, uint32_t rgba) const {
  constexpr float kPi = std::numbers::pi_v<float>;
  const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
  if (amount <= 0.0f) return;
  const glm::vec4 uv = sprite.Uv();
  const float direction = fillClockwise ? -1.0f : 1.0f;
  const float start = RadialStartAngle(fillOrigin);
  const float sweep = amount * 2.0f * kPi;

  const glm::vec2 centre = rect.Center();
  const uint32_t hub = out.Vertex(centre, UvAt(rect, uv, centre), rgba);
  auto edge = [&](float angle) {
    const glm::vec2 p = EdgePoint(rect, angle);
    return out.Vertex(p, UvAt(rect, uv, p), rgba);
  };
  // A fan from the centre: the start edge point, every corner the sweep passes, the end point.
  uint32_t previous = edge(start);
  // Corners lie at 45 + 90k degrees, and multiplying by direction mirrors a clockwise sweep into a
  // counter-clockwise one. From Bottom clockwise the start becomes 90, so k begins at 1: the
  // corner at 135 is 45 degrees of travel away, at the bottom left.
  const float firstCorner = std::floor((start * direction - kPi * 0.25f) / (kPi * 0.5f)) + 1.0f;
  for (float k = firstCorner;; k += 1.0f) {
    const float travelled = (kPi * 0.25f + k * kPi * 0.5f) - start * direction;
    // The sweep is at most a full turn, so the loop ends after four corners or fewer. Half a turn
    // from Bottom passes corners at 45 and 135 degrees and stops at 225, giving three triangles
    // with the closing one.
    if (travelled >= sweep) break;
    const uint32_t corner = edge(start + direction * travelled);
    out.Triangle(hub, previous, corner);
    previous = corner;
  }
  const uint32_t last = edge(start + direction * sweep);
  out.Triangle(hub, previous, last);
}

}  // namespace rs::ui
