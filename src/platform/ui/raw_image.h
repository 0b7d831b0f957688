#pragma once
// A whole texture over the element's rectangle: a renderer texture (a render texture of a camera)
// or a CPU image, shown through a uv rectangle.
#include <memory>

#include "platform/image/image.h"
#include "platform/ui/graphic.h"

namespace rs::ui {

class RawImage : public Graphic {
 public:
  TextureId texture;  // drawn when set, else `image`
  std::shared_ptr<const rs::Image> image;
  glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};  // x, y, width, height in texture space, y from the top

  void Populate(DrawListWriter& out, const Color& drawColor) const override;
};

}  // namespace rs::ui
