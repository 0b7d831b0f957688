#include "platform/core/clock.h"

#include <algorithm>

#include "platform/log/log.h"

namespace rs {

void Clock::SetPhysicsStep(float seconds) {
  if (!(seconds > 0.0f)) {
    log::Error("Physics step must be positive, got {}; keeping {}", seconds, _physicsStep);
    return;
  }
  _physicsStep = seconds;
}

void Clock::BeginFrame(float realSeconds) {
  _frameCount += 1;
  _wallTime += std::max(realSeconds, 0.0f);
  _realDelta = _paused ? 0.0f : std::max(realSeconds, 0.0f);
  _realTime += _realDelta;
  _gameDelta = std::min(_realDelta, _maxFrameTime) * _timeScale;
  _gameTime += _gameDelta;
  _physicsDebt += _gameDelta;
}

int Clock::TakePhysicsSteps() {
  // A tiny tolerance keeps 0.2 / 0.004 from losing a step to rounding.
  const double step = _physicsStep;
  int steps = static_cast<int>((_physicsDebt + 1e-9) / step);
  _physicsDebt = std::max(0.0, _physicsDebt - steps * step);
  return steps;
}

}  // namespace rs
