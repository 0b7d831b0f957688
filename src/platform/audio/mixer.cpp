/*
 * Mixes voices in two passes: each voice is resampled and added into the buffer, then one limiter
 * gain is applied to the sum. Start makes room before it adds a voice, removing at most one. Voice
 * positions and the limiter's gain carry over between Mix calls, so consecutive buffers join
 * without a break.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rs::audio {

void Mixer::Start(const VoiceStart& start) {
  if (!start.samples || start.samples->empty()) return;
  auto oldest = [this](auto pick) {
    auto best = _voices.end();
    for (auto it = _voices.begin(); it != _voices.end(); ++it)
      if (pick(*it) && (best == _voices.end() || it->order < best->order)) best = it;
    return best;
  };
  const auto sameSound = [&](const Voice& v) { return v.sound == start.sound; };
  const auto playing = static_cast<int>(std::count_if(_voices.begin(), _voices.end(), sameSound));
  // The limit is raised to at least 1 so that this branch runs only when a voice of the sound
  // exists; erasing needs a valid iterator.
  if (playing >= std::max(1, start.maxSameSound)) {
    _voices.erase(oldest(sameSound));
  } else if (static_cast<int>(_voices.size()) >= kMaxVoices) {
    _voices.erase(oldest([](const Voice&) { return true; }));
  }
  // Equal-power pan: the centre is as loud as either side.
  const float angle = (std::clamp(start.pan, -1.0f, 1.0f) + 1.0f) * 0.25f * std::numbers::pi_v<float>;
  Voice voice;
  voice.sound = start.sound;
  voice.samples = start.samples;
  // Pan 0 gives an angle of pi/4 and about 0.707 on each side; pan 1 gives pi/2, which leaves the
  // left silent.
  voice.left = start.gain * std::cos(angle);
  voice.right = start.gain * std::sin(angle);
  voice.followsSlowMotion = start.followsSlowMotion;
  voice.order = _started++;
  _voices.push_back(std::move(voice));
}

void Mixer::Mix(std::span<float> stereo) {
  std::fill(stereo.begin(), stereo.end(), 0.0f);
  const size_t frames = stereo.size() / 2;
  for (Voice& voice : _voices) {
    const std::vector<float>& samples = *voice.samples;
    const double step = voice.followsSlowMotion ? _slowRate : 1.0;
    for (size_t f = 0; f < frames; ++f) {
      const auto index = static_cast<size_t>(voice.position);
      // Interpolation needs the following sample as well, so a voice ends on reaching its last
      // one. Moving the position to the end marks it for removal below.
      if (index + 1 >= samples.size()) {
        voice.position = static_cast<double>(samples.size());
        break;
      }
      const auto frac = static_cast<float>(voice.position - static_cast<double>(index));
      const float sample = samples[index] + (samples[index + 1] - samples[index]) * frac;
      stereo[2 * f] += sample * voice.left;
      stereo[2 * f + 1] += sample * voice.right;
      voice.position += step;
    }
  }
  std::erase_if(_voices, [](const Voice& v) { return v.position + 1.0 >= static_cast<double>(v.samples->size()); });

  // Recovers to full gain over about 80 ms after a peak.
  const float release = 1.0f - std::exp(-1.0f / (0.08f * static_cast<float>(_sampleRate)));
  for (size_t f = 0; f < frames; ++f) {
    // Recovery comes before the peak check, so the gain applied to this frame has already been
    // tested. A peak of 1.78 at full gain brings the gain to 0.5 and the output to 0.89.
    _limiterGain += (1.0f - _limiterGain) * release;
    const float peak = std::max(std::abs(stereo[2 * f]), std::abs(stereo[2 * f + 1]));
    if (peak * _limiterGain > kCeiling) _limiterGain = kCeiling / peak;
    stereo[2 * f] *= _limiterGain;
    stereo[2 * f + 1] *= _limiterGain;
  }
}

float SlowMotionRate(float timeScale) { return std::clamp(0.5f + 0.5f * timeScale, 0.5f, 1.0f); }

}  // namespace rs::audio
