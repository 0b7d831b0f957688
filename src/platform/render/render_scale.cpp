#include "platform/render/render_scale.h"

#include <algorithm>
#include <cmath>

namespace rs {

namespace {

constexpr float kSlow = 1.15f;  // frames this much over the target are missed frames
constexpr float kFast = 1.05f;  // and under this, the target is held
constexpr float kSettleSeconds = 0.5f;
constexpr float kSmoothing = 0.1f;  // of each frame in the running average
// A frame counts as at most this many target frames: one hitch (a scene loading) moves nothing,
// frames running long one after another do.
constexpr float kLongestFrame = 2.0f;
constexpr float kLongestHold = 30.0f;
constexpr float kStepsPerOctave = 4.0f;  // kStep is 2^(1/4)
constexpr float kOnGrid = 1e-3f;         // in steps: a level this near a grid point is on it

}  // namespace

void RenderScale::SetFixed(std::optional<float> share) {
  if (share) share = std::clamp(*share, kLowestFixedShare, 1.0f);
  _fixed = share;
}

void RenderScale::SetLimits(const RenderScaleLimits& limits) {
  _limits = limits;
  _limits.targetMs = std::max(limits.targetMs, 0.0f);
  _limits.hudPixelRatio = std::max(limits.hudPixelRatio, 0.0f);
  const float a = std::clamp(limits.lowest, kLowestBound, kHighestBound);
  const float b = std::clamp(limits.highest, kLowestBound, kHighestBound);
  _limits.lowest = std::min(a, b);
  _limits.highest = std::max(a, b);
  _level = std::clamp(_level, _limits.lowest, _limits.highest);
}

float RenderScale::Top(float pixelRatio) const {
  const float screen = pixelRatio > 0.0f ? pixelRatio : 1.0f;
  return std::max(std::min(_limits.highest, screen), _limits.lowest);
}

void RenderScale::Step(int steps, float top) {
  // On a grid of powers of kStep, so that going down and back up returns to the same levels.
  const float at = std::log2(_level) * kStepsPerOctave;
  const float next = steps < 0 ? std::ceil(at - kOnGrid) + static_cast<float>(steps)
                               : std::floor(at + kOnGrid) + static_cast<float>(steps);
  _level = std::clamp(std::exp2(next / kStepsPerOctave), _limits.lowest, top);
  _settle = kSettleSeconds;
  _fastSeconds = 0.0f;
}

void RenderScale::Update(float seconds, int targetFrameRate, float pixelRatio) {
  _history[_next] = seconds;
  _next = (_next + 1) % kHistory;
  // Never finer than the screen: a level above it would draw no more pixels, and a step down
  // from there would change nothing.
  const float top = Top(pixelRatio);
  _level = std::min(_level, top);
  const float target = _limits.targetMs > 0.0f ? _limits.targetMs / 1000.0f
                       : targetFrameRate > 0   ? 1.0f / static_cast<float>(targetFrameRate)
                                               : 0.0f;
  if (seconds <= 0.0f || target <= 0.0f) return;
  const float periods = seconds / target;
  if (_settle > 0.0f) {
    // The frames just after a change show the old level or the change itself.
    _settle -= seconds;
    _average = 1.0f;
    return;
  }
  _average += (std::min(periods, kLongestFrame) - _average) * kSmoothing;
  if (_average > kSlow) {
    // A step up that cost the target is undone and the next one waits twice as long.
    if (_justRaised) _holdUp = std::min(_holdUp * 2.0f, kLongestHold);
    _justRaised = false;
    if (_level > _limits.lowest) Step(-1, top);
    return;
  }
  if (_average >= kFast) return;
  _fastSeconds += seconds;
  if (_justRaised && _fastSeconds > _holdUp) _justRaised = false;  // the finer level holds
  if (_level < top && _fastSeconds > _holdUp) {
    Step(1, top);
    _justRaised = true;
  }
}

FrameResolution RenderScale::ResolutionFor(float pixelRatio) const {
  if (_fixed) return {*_fixed, *_fixed};
  const float screen = pixelRatio > 0.0f ? pixelRatio : 1.0f;
  const float scene = std::min(1.0f, _level / screen);
  // The HUD stops at its floor: a screen of 3 pixels a point may draw its HUD at a third of its
  // size and still show a plain screen's text.
  const float hud = std::min(1.0f, _limits.hudPixelRatio / screen);
  return {std::max(scene, hud), scene};
}

}  // namespace rs
