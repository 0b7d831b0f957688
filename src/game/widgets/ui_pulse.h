#pragma once
// A gentle endless breathing of a widget's scale on the real clock, so calls to action stay
// alive while the game waits (or runs slowed).
#include "platform/core/scene_object.h"

namespace game {

class UiPulse : public rs::Component {
 public:
  float scale = 1.1f;     // at the top of a breath
  float period = 0.6f;    // seconds of one way
  glm::vec2 drift{0.0f};  // pixels the widget also moves each breath

 protected:
  void Start() override;
  void OnDestroy() override;
};

}  // namespace game
