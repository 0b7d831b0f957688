#pragma once
// The standard easing curves. Each maps the linear progress p in [0, 1] to the eased progress;
// p = 0 gives exactly 0 and p = 1 exactly 1, so a finished tween lands exactly on its end.
// Back and Elastic overshoot in between.
#include <cstdint>

namespace rs::tween {

enum class Ease : uint8_t {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

float Evaluate(Ease ease, float p);

// The curve a tween gets when it names none. Project-wide; OutQuad unless changed.
Ease DefaultEase();
void SetDefaultEase(Ease ease);

}  // namespace rs::tween
