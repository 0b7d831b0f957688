#pragma once
// The master bus: sums the playing effects and the music loop into interleaved stereo. A fixed
// number of effect voices: a new effect takes a free voice, else the oldest voice of the same
// sound once that sound has its own limit playing, else the oldest voice of all, so a burst of
// hits never piles up. The music loops under the effects, crossfades when it changes and is
// ducked while effects sound. The sum then goes through a look-ahead peak limiter, so the
// output never clips.
#include "platform/audio/peak_limiter.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace rs::audio {

using Samples = std::shared_ptr<const std::vector<float>>;

struct VoiceStart {
  int sound = 0;    // the caller's id for the sound (used for its own voice limit)
  Samples samples;  // mono
  float gain = 1.0f;
  float pan = 0.0f;  // -1 left .. 1 right
  bool followsSlowMotion = true;
  int maxSameSound = 4;
};

// How far the music falls under loud effects, and how fast it follows them.
struct Ducking {
  float depth = 0.5f;    // 0 leaves the music alone; 0.5 halves it under effects at `fullAt`
  float fullAt = 0.3f;   // the effects' level (of full scale) that ducks it all the way
  float attack = 0.01f;  // seconds to duck
  float release = 0.4f;  // seconds to come back
};

class Mixer {
 public:
  static constexpr int kMaxVoices = 16;
  // The limiter keeps every output sample at or below this (-2.5 dBFS). Below 0.8 on purpose:
  // the crest of a loud bass sine holds one 16-bit value for several samples, which reads (and
  // on a phone speaker sounds) like a flat top; and a browser's resampling may add a little.
  static constexpr float kCeiling = 0.75f;

  explicit Mixer(int sampleRate);

  void Start(const VoiceStart& start);
  // Loops `samples` as the music at `gain`, crossfading from what played over `fadeSeconds`;
  // the same samples again keep playing where they are. Null fades the music out.
  void PlayMusic(Samples samples, float gain, float fadeSeconds);
  void SetDucking(const Ducking& ducking) { _ducking = ducking; }
  // The music's gain under the effects just mixed (1 when not ducked).
  float MusicDuck() const { return _duck; }
  int LatencyFrames() const { return _limiter.LatencyFrames(); }
  // The playback rate of voices that follow slow motion (1 = as made, 0.5 = an octave down).
  void SetSlowMotionRate(float rate) { _slowRate = rate; }
  // Stops the effects; the music plays on.
  void StopAll() { _voices.clear(); }
  // Drops what the limiter's look-ahead still holds of the frames already mixed.
  void ClearLookAhead() { _limiter.Reset(); }
  void StopMusic() { _music.clear(); }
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

  struct MusicVoice {
    Samples samples;
    size_t position = 0;
    float gain = 0.0f;
    float target = 0.0f;
    float step = 0.0f;  // gain per frame towards the target
  };

  void MixMusic(std::span<float> stereo);

  int _sampleRate;
  float _slowRate = 1.0f;
  uint64_t _started = 0;
  std::vector<Voice> _voices;
  std::vector<MusicVoice> _music;  // the current loop last; those before it fade out
  Ducking _ducking;
  float _effectsLevel = 0.0f;
  float _duck = 1.0f;
  PeakLimiter _limiter;
};

// The slow-motion playback rate for a time scale: full speed at 1, lower as time slows, never
// below half speed (time scale 0 must not stall the sound).
float SlowMotionRate(float timeScale);

}  // namespace rs::audio
