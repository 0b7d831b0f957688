#pragma once
// A flat quad in the world: oriented by its transform (its x and y axes), or turned to face the
// camera. A negative width draws it mirrored. Without an image it is a plain colour. Sprites
// blend over the scene, drawn by `sortingOrder`, then from far to near.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>

#include "platform/core/component.h"
#include "platform/image/image.h"

namespace rs {

class SpriteRenderer : public Component {
 public:
  glm::vec2 size{1.0f, 1.0f};   // world units
  glm::vec2 pivot{0.5f, 0.5f};  // the transform's point within the quad, 0..1 from bottom-left
  glm::vec4 color{1.0f};
  std::shared_ptr<const Image> sprite;
  glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};  // u, v of the top-left corner, then width, height (v down)
  bool faceCamera = false;
  int sortingOrder = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace rs
