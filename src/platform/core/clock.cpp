/*
 * BeginFrame turns real seconds into game seconds and adds them to the physics debt.
 * TakePhysicsSteps pays that debt off in whole steps, and PhysicsStepFraction reads what is left,
 * so it belongs after the steps are taken. Held speeds work beside this by rewriting the time
 * scale and the step length.
 */
#include "platform/core/clock.h"

#include <algorithm>
#include <iterator>

#include "platform/log/check.h"

namespace rs {

void Clock::SetPhysicsStep(float seconds) {
  // Written as a negation so that NaN is refused too.
  if (!(seconds > 0.0f)) {
    log::Error("Physics step must be positive, got {}; keeping {}", seconds, _physicsStep);
    return;
  }
  _physicsStep = seconds;
}

float Clock::PhysicsStepFraction() const {
  return static_cast<float>(std::clamp(_physicsDebt / _physicsStep, 0.0, 1.0));
}

void Clock::HoldSpeed(int layer, float timeScale, float physicsStep) {
  RS_CHECK_OR_RETURN(layer >= 0 && layer < kSpeedLayers, "No speed layer {}", layer);
  // Only the first hold saves the step; a later one would save a held layer's value instead.
  if (!AnySpeedHeld()) _unheldPhysicsStep = _physicsStep;
  _held[layer] = {true, timeScale, physicsStep};
  ApplyHeldSpeeds();
}

void Clock::ReleaseSpeed(int layer) {
  if (!HoldsSpeed(layer)) return;
  _held[layer].held = false;
  ApplyHeldSpeeds();
}

void Clock::ReleaseAllSpeeds() {
  // Without this, a scale set through SetTimeScale would go back to 1 although nothing was held.
  if (!AnySpeedHeld()) return;
  for (HeldSpeed& held : _held) held.held = false;
  ApplyHeldSpeeds();
}

bool Clock::HoldsSpeed(int layer) const { return layer >= 0 && layer < kSpeedLayers && _held[layer].held; }

bool Clock::AnySpeedHeld() const {
  return std::any_of(std::begin(_held), std::end(_held), [](const HeldSpeed& h) { return h.held; });
}

void Clock::ApplyHeldSpeeds() {
  for (int layer = kSpeedLayers - 1; layer >= 0; --layer) {
    if (!_held[layer].held) continue;
    SetTimeScale(_held[layer].timeScale);
    SetPhysicsStep(_held[layer].physicsStep);
    return;
  }
  SetTimeScale(1.0f);
  SetPhysicsStep(_unheldPhysicsStep);
}

void Clock::BeginFrame(float realSeconds) {
  _frameCount += 1;
  _wallTime += std::max(realSeconds, 0.0f);
  _realDelta = _paused ? 0.0f : std::max(realSeconds, 0.0f);
  _realTime += _realDelta;
  // The cap comes before the scale: a 1 s hitch capped at 1/3 s counts about 0.17 s at half speed.
  _gameDelta = std::min(_realDelta, _maxFrameTime) * _timeScale;
  _gameTime += _gameDelta;
  _physicsDebt += _gameDelta;
}

int Clock::TakePhysicsSteps() {
  // A tiny tolerance keeps 0.2 / 0.004 from losing a step to rounding.
  const double step = _physicsStep;
  int steps = static_cast<int>((_physicsDebt + 1e-9) / step);
  // 0.05 s owed at 0.02 s a step takes 2 steps and keeps 0.01 s; a step granted by the tolerance
  // could otherwise leave the debt below 0.
  _physicsDebt = std::max(0.0, _physicsDebt - steps * step);
  return steps;
}

}  // namespace rs
