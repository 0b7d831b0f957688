#include "platform/render/render_scale.h"

#include <algorithm>
#include <cmath>

namespace rs {

namespace {

constexpr float kSlow = 1.15f;  // frames this much over the target are missed frames
constexpr float kFast = 1.05f;  // and under this, the target is held
constexpr float kSettleSeconds = 0.5f;
constexpr float kSmoothing = 0.1f;  // of each frame in the running average
constexpr float kLongestHold = 30.0f;

}  // namespace

void RenderScale::SetFixed(std::optional<float> scale) {
  if (scale) scale = std::clamp(*scale, kLowestBound, 1.0f);
  _fixed = scale;
}

void RenderScale::SetSettings(const RenderScaleSettings& settings) {
  _settings = settings;
  _settings.targetMs = std::max(settings.targetMs, 0.0f);
  _settings.hudPixelRatio = std::max(settings.hudPixelRatio, 0.0f);
  const float a = std::clamp(settings.lowest, kLowestBound, 1.0f);
  const float b = std::clamp(settings.highest, kLowestBound, 1.0f);
  _settings.lowest = std::min(a, b);
  _settings.highest = std::max(a, b);
  _auto = std::clamp(_auto, _settings.lowest, _settings.highest);
}

void RenderScale::Step(float by) {
  // On a grid of steps, so that going down and back up returns to the same scales.
  const float stepped = std::round((_auto + by) / kStep) * kStep;
  _auto = std::clamp(stepped, _settings.lowest, _settings.highest);
  _settle = kSettleSeconds;
  _fastSeconds = 0.0f;
}

void RenderScale::Update(float seconds, int targetFrameRate) {
  _history[_next] = seconds;
  _next = (_next + 1) % kHistory;
  const float target = _settings.targetMs > 0.0f ? _settings.targetMs / 1000.0f
                       : targetFrameRate > 0     ? 1.0f / static_cast<float>(targetFrameRate)
                                                 : 0.0f;
  if (seconds <= 0.0f || target <= 0.0f) return;
  const float periods = seconds / target;
  if (_settle > 0.0f) {
    // The frames just after a change show the old scale or the change itself.
    _settle -= seconds;
    _average = 1.0f;
    return;
  }
  _average += (periods - _average) * kSmoothing;
  if (_average > kSlow) {
    // A step up that cost the target is undone and the next one waits twice as long.
    if (_justRaised) _holdUp = std::min(_holdUp * 2.0f, kLongestHold);
    _justRaised = false;
    if (_auto > _settings.lowest) Step(-kStep);
    return;
  }
  if (_average >= kFast) return;
  _fastSeconds += seconds;
  if (_justRaised && _fastSeconds > _holdUp) _justRaised = false;  // the finer scale holds
  if (_auto < _settings.highest && _fastSeconds > _holdUp) {
    Step(kStep);
    _justRaised = true;
  }
}

FrameResolution RenderScale::ResolutionFor(float pixelRatio) const {
  const float scale = Scale();
  if (_fixed) return {scale, scale};
  // The HUD's floor as a share of this screen: a screen of 3 pixels a point may draw its HUD at
  // a third of its size and still show a plain screen's text.
  const float floor = _settings.hudPixelRatio > 0.0f && pixelRatio > 0.0f
                          ? std::min(1.0f, _settings.hudPixelRatio / pixelRatio)
                          : 0.0f;
  return {std::max(scale, floor), scale};
}

}  // namespace rs
