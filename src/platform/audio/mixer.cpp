/*
 * Turns started effects and looping music into blocks of limited stereo. Start adds a voice,
 * making room first if needed, and Mix resamples the voices into the buffer, drops the finished
 * ones, then lays the music over them and limits the sum. The order inside Mix matters, because
 * the ducking measures the effects from the buffer before any music is in it. PlayMusic only sets
 * targets and steps; the gains move frame by frame while mixing.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rs::audio {

Mixer::Mixer(int sampleRate) : _sampleRate(sampleRate), _limiter(sampleRate, kCeiling) {
  _voices.reserve(kMaxVoices);
  _music.reserve(4);
}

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
  // The floor of 1 means at least one voice matches here, so the search finds one to erase even
  // for a limit of 0.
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
  // Pan -1 gives angle 0 and only the left side, pan 0 gives about 0.707 on both, and pan 1 only
  // the right.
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
      // Interpolation reads the next sample too, so a voice ends at its last one; moving the
      // position to the end marks it for removal below.
      if (index + 1 >= samples.size()) {
        voice.position = static_cast<double>(samples.size());
        break;
      }
      // At position 10.5 the output is halfway between samples 10 and 11.
      const auto frac = static_cast<float>(voice.position - static_cast<double>(index));
      const float sample = samples[index] + (samples[index + 1] - samples[index]) * frac;
      stereo[2 * f] += sample * voice.left;
      stereo[2 * f + 1] += sample * voice.right;
      voice.position += step;
    }
  }
  std::erase_if(_voices, [](const Voice& v) { return v.position + 1.0 >= static_cast<double>(v.samples->size()); });
  MixMusic(stereo);
  _limiter.Process(stereo);
}

void Mixer::PlayMusic(Samples samples, float gain, float fadeSeconds) {
  if (samples && samples->empty()) samples = nullptr;
  const float step = 1.0f / std::max(1.0f, fadeSeconds * static_cast<float>(_sampleRate));
  // Only the newest loop is compared, by pointer. If it was fading out, it turns back up from its
  // present gain instead of restarting.
  if (samples && !_music.empty() && _music.back().samples == samples) {
    MusicVoice& current = _music.back();
    current.target = gain;
    current.step = step * std::max(gain, current.gain);
    return;
  }
  for (MusicVoice& m : _music) {
    m.target = 0.0f;
    // The step is scaled by the present gain, so a loop caught halfway through a fade still takes
    // the whole fade time to reach zero.
    m.step = step * std::max(m.gain, 1e-3f);
  }
  if (samples) _music.push_back({std::move(samples), 0, 0.0f, gain, step * gain});
}

void Mixer::MixMusic(std::span<float> stereo) {
  const size_t frames = stereo.size() / 2;
  const float rate = static_cast<float>(_sampleRate);
  // Per-frame smoothing factor: after the attack time about 63% of a jump has been covered. The
  // floor avoids dividing by zero.
  const float attack = 1.0f - std::exp(-1.0f / (std::max(1e-4f, _ducking.attack) * rate));
  const float release = 1.0f - std::exp(-1.0f / (std::max(1e-4f, _ducking.release) * rate));
  const float fullAt = std::max(1e-4f, _ducking.fullAt);
  for (size_t f = 0; f < frames; ++f) {
    // The effects' level (a peak follower), and the music's gain under it, both smoothed so
    // the duck breathes instead of pumping with every wave.
    const float level = std::max(std::abs(stereo[2 * f]), std::abs(stereo[2 * f + 1]));
    _effectsLevel += (level - _effectsLevel) * (level > _effectsLevel ? attack : release);
    // With depth 0.5 and fullAt 0.3, a level of 0.15 gives a target of 0.75.
    const float target = 1.0f - _ducking.depth * std::min(1.0f, _effectsLevel / fullAt);
    _duck += (target - _duck) * (target < _duck ? attack : release);
    float sample = 0.0f;
    for (MusicVoice& m : _music) {
      // Clamping to the target makes a fade land exactly on it, which lets a faded-out loop be
      // recognised and removed below.
      if (m.gain != m.target)
        m.gain = m.gain < m.target ? std::min(m.target, m.gain + m.step) : std::max(m.target, m.gain - m.step);
      const std::vector<float>& loop = *m.samples;
      sample += loop[m.position] * m.gain;
      if (++m.position >= loop.size()) m.position = 0;
    }
    // Equal-power centre, as an effect panned to the middle.
    sample *= _duck * std::numbers::sqrt2_v<float> * 0.5f;
    stereo[2 * f] += sample;
    stereo[2 * f + 1] += sample;
  }
  std::erase_if(_music, [&](const MusicVoice& m) { return m.gain <= 0.0f && m.target <= 0.0f; });
}

// A time scale of 0.2 gives a rate of 0.6; scales above 1 do not speed the sound up.
float SlowMotionRate(float timeScale) { return std::clamp(0.5f + 0.5f * timeScale, 0.5f, 1.0f); }

}  // namespace rs::audio
