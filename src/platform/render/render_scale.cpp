#include "platform/render/render_scale.h"

#include <algorithm>
#include <cmath>

namespace rs {

namespace {

constexpr float kSlow = 1.15f;  // frames this much over the period are missed frames
constexpr float kFast = 1.05f;  // and under this, the rate is held
constexpr float kSettleSeconds = 0.5f;
constexpr float kSmoothing = 0.1f;  // of each frame in the running average
constexpr float kLongestHold = 30.0f;

}  // namespace

void RenderScale::SetFixed(std::optional<float> scale) {
  if (scale) scale = std::clamp(*scale, kMin, 1.0f);
  _fixed = scale;
}

void RenderScale::Step(float by) {
  _auto = std::clamp(std::round((_auto + by) * 10.0f) / 10.0f, kMin, 1.0f);
  _settle = kSettleSeconds;
  _fastSeconds = 0.0f;
}

void RenderScale::Update(float seconds, int targetFrameRate) {
  _history[_next] = seconds;
  _next = (_next + 1) % kHistory;
  if (seconds <= 0.0f || targetFrameRate <= 0) return;
  const float periods = seconds * static_cast<float>(targetFrameRate);
  if (_settle > 0.0f) {
    // The frames just after a change show the old scale or the change itself.
    _settle -= seconds;
    _average = 1.0f;
    return;
  }
  _average += (periods - _average) * kSmoothing;
  if (_average > kSlow) {
    // A step up that cost the rate is undone and the next one waits twice as long.
    if (_justRaised) _holdUp = std::min(_holdUp * 2.0f, kLongestHold);
    _justRaised = false;
    if (_auto > kMin) Step(-kStep);
    return;
  }
  if (_average >= kFast) return;
  _fastSeconds += seconds;
  if (_justRaised && _fastSeconds > _holdUp) _justRaised = false;  // the finer scale holds
  if (_auto < 1.0f && _fastSeconds > _holdUp) {
    Step(kStep);
    _justRaised = true;
  }
}

}  // namespace rs
