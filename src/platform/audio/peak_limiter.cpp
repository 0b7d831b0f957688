#include "platform/audio/peak_limiter.h"

#include <algorithm>
#include <cmath>

namespace rs::audio {

PeakLimiter::PeakLimiter(int sampleRate, float ceiling)
    : _ceiling(ceiling),
      _release(1.0f - std::exp(-1.0f / (kReleaseSeconds * static_cast<float>(sampleRate)))),
      _length(std::max(2, static_cast<int>(std::lround(kLookAheadSeconds * static_cast<float>(sampleRate))))),
      _delayed(static_cast<size_t>(_length) * 2, 0.0f),
      _required(static_cast<size_t>(_length), 1.0f),
      _held(static_cast<size_t>(_length), 1.0f),
      _heldSum(_length) {}

void PeakLimiter::Reset() {
  std::fill(_delayed.begin(), _delayed.end(), 0.0f);
  std::fill(_required.begin(), _required.end(), 1.0f);
  std::fill(_held.begin(), _held.end(), 1.0f);
  _heldSum = _length;
  _lastHeld = 1.0f;
  _at = 0;
}

void PeakLimiter::Process(std::span<float> stereo) {
  const size_t frames = stereo.size() / 2;
  const auto at = [](int i) { return static_cast<size_t>(i); };
  for (size_t f = 0; f < frames; ++f) {
    const float left = stereo[2 * f], right = stereo[2 * f + 1];
    const float peak = std::max(std::abs(left), std::abs(right));
    _required[at(_at)] = peak > _ceiling ? _ceiling / peak : 1.0f;
    _delayed[2 * at(_at)] = left;
    _delayed[2 * at(_at) + 1] = right;
    // The window holds the frame about to leave and every frame after it, so its smallest need
    // is held over each of the `_length` gains that are averaged for the leaving frame: their
    // mean can be no larger than that frame's own need.
    const float need = *std::min_element(_required.begin(), _required.end());
    const float held = std::min(need, _lastHeld + (1.0f - _lastHeld) * _release);
    _lastHeld = held;
    _heldSum += static_cast<double>(held) - static_cast<double>(_held[at(_at)]);
    _held[at(_at)] = held;
    if (_at == 0) {  // now and then from scratch, so rounding never builds up in the running sum
      _heldSum = 0.0;
      for (float h : _held) _heldSum += h;
    }
    const auto gain = static_cast<float>(_heldSum / _length);
    _at = (_at + 1) % _length;
    // The oldest frame leaves; the clamp only guards against the last bit of float rounding.
    stereo[2 * f] = std::clamp(_delayed[2 * at(_at)] * gain, -_ceiling, _ceiling);
    stereo[2 * f + 1] = std::clamp(_delayed[2 * at(_at) + 1] * gain, -_ceiling, _ceiling);
  }
}

}  // namespace rs::audio
