#pragma once
// Sums the playing effects into interleaved stereo. A fixed number of voices: a new effect
// takes a free voice, else the oldest voice of the same sound once that sound has its own
// limit playing, else the oldest voice of all, so a burst of hits never piles up. The sum then
// goes through a peak limiter (instant attack, short release), so the output never clips.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace rs::audio {

using Samples = std::shared_ptr<const std::vector<float>>;

struct VoiceStart {
  int sound = 0;            // the caller's id for the sound (used for its own voice limit)
  Samples samples;          // mono
  float gain = 1.0f;
  float pan = 0.0f;         // -1 left .. 1 right
  bool followsSlowMotion = true;
  int maxSameSound = 4;
};

class Mixer {
 public:
  static constexpr int kMaxVoices = 16;
  // The limiter keeps every output sample at or below this (about -1 dBFS).
  static constexpr float kCeiling = 0.89f;

  explicit Mixer(int sampleRate) : _sampleRate(sampleRate) {}

  void Start(const VoiceStart& start);
  // The playback rate of voices that follow slow motion (1 = as made, 0.5 = an octave down).
  void SetSlowMotionRate(float rate) { _slowRate = rate; }
  void StopAll() { _voices.clear(); }
  int ActiveVoices() const { return static_cast<int>(_voices.size()); }

  // Fills `stereo` (left, right, left, ...) with the next frames and advances the voices.
  void Mix(std::span<float> stereo);

 private:
  struct Voice {
    int sound = 0;
    Samples samples;
    double position = 0.0;
    float left = 0.0f;
    float right = 0.0f;
    bool followsSlowMotion = true;
    uint64_t order = 0;
  };

  int _sampleRate;
  float _slowRate = 1.0f;
  float _limiterGain = 1.0f;
  uint64_t _started = 0;
  std::vector<Voice> _voices;
};

// The slow-motion playback rate for a time scale: full speed at 1, lower as time slows, never
// below half speed (time scale 0 must not stall the sound).
float SlowMotionRate(float timeScale);

}  // namespace rs::audio
