/*
 * Fits a root canvas to the screen: ScaleFactor derives one scale from the screen and reference
 * sizes, Layout writes it with the screen's centre to the transform, and Size divides the screen
 * by it, so rectangle times scale covers the screen.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"

namespace rs::ui {

float Canvas::ScaleFactor() const {
  if (scaleMode == CanvasScaleMode::ConstantPixelSize) return 1.0f;
  const Screen& screen = GetWorld().GetScreen();
  if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screen.width <= 0 || screen.height <= 0)
    return 1.0f;
  // Ratios blend as logarithms so that doubling and halving cancel out: at match 0.5, ratios 2 and
  // 0.5 give 1 and -1, which blend to 0 and so to scale 1, where a plain average would give 1.25.
  const float byWidth = std::log2(static_cast<float>(screen.width) / referenceResolution.x);
  const float byHeight = std::log2(static_cast<float>(screen.height) / referenceResolution.y);
  if (expand) return std::exp2(std::min(byWidth, byHeight));
  const float match = glm::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  return std::exp2(byWidth + (byHeight - byWidth) * match);
}

glm::vec2 Canvas::Size() const {
  const Screen& screen = GetWorld().GetScreen();
  return glm::vec2(static_cast<float>(screen.width), static_cast<float>(screen.height)) / ScaleFactor();
}

void Canvas::Layout() {
  if (!IsRoot()) return;
  const Screen& screen = GetWorld().GetScreen();
  Transform& t = GetTransform();
  // The canvas keeps its own depth; only x and y are centred.
  const float z = t.Position().z;
  const glm::vec3 centre(static_cast<float>(screen.width) * 0.5f, static_cast<float>(screen.height) * 0.5f, z);
  const glm::vec3 scale(ScaleFactor());
  // Only write on change: a write dirties every world pose of the tree.
  if (t.LocalScale() != scale) t.SetLocalScale(scale);
  if (t.Position() != centre) t.SetPosition(centre);
}

bool Canvas::IsRoot() const {
  const Transform* parent = GetTransform().Parent();
  return !parent || !parent->Object().GetComponentInParent<Canvas>();
}

}  // namespace rs::ui
