#pragma once
// Group settings for a UI subtree: alpha multiplies down the hierarchy (nested groups multiply),
// a non-interactable group disables every button under it, and a group that does not block
// raycasts lets presses pass through everything under it.
#include "platform/core/component.h"

namespace rs::ui {

class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;

  // Setter and getter pair for tweens of the group alpha.
  float GetAlpha() const { return alpha; }
  void SetAlpha(float value) { alpha = value; }
};

}  // namespace rs::ui
