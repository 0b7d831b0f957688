/*
 * Turns linear progress into eased progress. Evaluate settles both ends itself, splits the enum
 * value into a curve family and a form, and hands the family's In formula to Shape, which derives
 * the Out and InOut forms from it. This ties the code to the order of Ease: Linear first, then
 * each family as In, Out, InOut.
 */
#include "platform/tween/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rs::tween {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// A tween copies this when it is created, so a change reaches later tweens only.
Ease g_defaultEase = Ease::OutQuad;

// Four parabolas that meet at height 1, with low points at 0, 0.75, 0.9375 and 0.984375.
float OutBounce(float p) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (p < 1.0f / d) return n * p * p;
  if (p < 2.0f / d) return p -= 1.5f / d, n * p * p + 0.75f;
  if (p < 2.5f / d) return p -= 2.25f / d, n * p * p + 0.9375f;
  return p -= 2.625f / d, n * p * p + 0.984375f;
}

// In, Out and InOut of a curve given as its In form.
template <typename In>
float Shape(int kind, float p, In in) {
  // With x * x, Out at 0.25 gives 1 - 0.75 * 0.75 = 0.4375, and InOut at 0.75 gives 1 - 0.25 * 0.5
  // = 0.875.
  switch (kind) {
    case 0:
      return in(p);
    case 1:
      return 1.0f - in(1.0f - p);
    default:
      return p < 0.5f ? in(2.0f * p) * 0.5f : 1.0f - in(2.0f - 2.0f * p) * 0.5f;
  }
}

}  // namespace

float Evaluate(Ease ease, float p) {
  if (!(p > 0.0f)) return 0.0f;  // also NaN
  if (p >= 1.0f) return 1.0f;
  if (ease == Ease::Linear) return p;
  // OutCubic is 8, so family is 7 / 3 = 2 (cubic) and kind is 7 % 3 = 1 (Out).
  const int family = (static_cast<int>(ease) - 1) / 3;
  const int kind = (static_cast<int>(ease) - 1) % 3;
  switch (family) {
    case 0:
      return Shape(kind, p, [](float x) { return 1.0f - std::cos(x * kPi * 0.5f); });
    case 1:
      return Shape(kind, p, [](float x) { return x * x; });
    case 2:
      return Shape(kind, p, [](float x) { return x * x * x; });
    case 3:
      return Shape(kind, p, [](float x) { return x * x * x * x; });
    case 4:
      return Shape(kind, p, [](float x) { return x * x * x * x * x; });
    case 5:
      return Shape(kind, p, [](float x) { return x <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (x - 1.0f)); });
    case 6:
      return Shape(kind, p, [](float x) { return 1.0f - std::sqrt(std::max(0.0f, 1.0f - x * x)); });
    case 7: {
      // The in-out form overshoots by the larger constant, as the classic curves do.
      const float s = kind == 2 ? kBackInOut : kBack;
      return Shape(kind, p, [s](float x) { return x * x * ((s + 1.0f) * x - s); });
    }
    case 8: {
      // Period 0.3 of the unit interval (0.45 for in-out), amplitude 1.
      const float period = kind == 2 ? 0.45f : 0.3f;
      return Shape(kind, p, [period](float x) {
        if (x <= 0.0f) return 0.0f;
        const float s = period / 4.0f;
        const float t = x - 1.0f;
        // The quarter-period shift makes the sine -1 at x = 1, so the curve ends on 1.
        return -std::pow(2.0f, 10.0f * t) * std::sin((t - s) * 2.0f * kPi / period);
      });
    }
    default:
      return Shape(kind, p, [](float x) { return 1.0f - OutBounce(1.0f - x); });
  }
}

Ease DefaultEase() { return g_defaultEase; }
void SetDefaultEase(Ease ease) { g_defaultEase = ease; }

}  // namespace rs::tween
