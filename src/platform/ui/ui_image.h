#pragma once
// A sprite (or a plain colour when there is none) over the element's rectangle.
//  Simple: the sprite stretched over the rectangle.
//  Sliced: nine-slice; the sprite's borders keep their size (rounded panels of any size).
//  Filled: only fillAmount (0..1) of the sprite shows, growing from fillOrigin either
//          horizontally or round the centre (Radial360).
#include "platform/ui/graphic.h"
#include "platform/ui/sprite.h"

namespace rs::ui {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Radial360 };
// Horizontal fills use Left / Right; radial fills start at Bottom / Right / Top / Left.
enum class FillOrigin { Left, Right, Bottom, Top };

class Image : public Graphic {
 public:
  Sprite sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = FillOrigin::Left;
  bool fillClockwise = true;
  float fillAmount = 1.0f;

  // Getter and setter pair for fill tweens; the amount is kept in 0..1.
  float GetFillAmount() const { return fillAmount; }
  void SetFillAmount(float amount);

  void Populate(DrawListWriter& out, const Color& drawColor) const override;

 private:
  void Sliced(DrawListWriter& out, const Rect& rect, uint32_t rgba) const;
  void Horizontal(DrawListWriter& out, const Rect& rect, uint32_t rgba) const;
  void Radial(DrawListWriter& out, const Rect& rect, uint32_t rgba) const;
};

}  // namespace rs::ui
