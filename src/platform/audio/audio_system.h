#pragma once
// The game's sound effects. Effects are defined once by name (made at start-up from recipes)
// and played by name at a screen position, which pans them left or right. Effects that follow
// slow motion drop in pitch while the game clock runs slow; the others (the UI's) never do.
// Music loops (also made from recipes) are defined the same way and played one at a time under
// the effects, crossfading from one to the next and ducked while effects sound; they never
// follow slow motion. The player's sound switch silences everything, music included, and
// brings the chosen loop back when turned on again; while the game is paused nothing plays.
//
// Every effect played with the switch on is counted by name, whether or not there is a device
// or the effect could be made, so headless runs and tests see what would have been heard.
// Without an output (headless, no device, a device that went away) the game plays on silently.
#include "platform/audio/audio_output.h"
#include "platform/audio/mixer.h"
#include "platform/core/world_system.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rs::audio {

struct SoundOptions {
  float volume = 1.0f;
  bool followsSlowMotion = true;
  int maxVoices = 4;  // of this effect at once; the oldest gives way
};

class AudioSystem : public rs::WorldSystem {
 public:
  static constexpr int kSampleRate = 44100;
  // Sound queued ahead of the speaker: enough to ride out a slow frame, short enough that a
  // shot is heard with its tap.
  static constexpr float kQueueSeconds = 0.07f;

  explicit AudioSystem(std::unique_ptr<AudioOutput> output = nullptr);

  // Makes a sound's mono samples at SampleRate() when it is first needed.
  using Synthesis = std::function<std::vector<float>()>;

  // Defines (or redefines) an effect; mono samples at SampleRate().
  void Define(const std::string& name, std::vector<float> samples, SoundOptions options = {});
  // Defines an effect made later: on its first play, or in an early frame, one such sound a
  // frame, so that making every sound does not hold up the game's start.
  void Define(const std::string& name, Synthesis synthesis, SoundOptions options = {});
  bool IsDefined(std::string_view name) const;
  int SampleRate() const { return _sampleRate; }

  // Plays an effect at a screen position (pixels from the bottom-left, y up; x alone pans).
  void Play(std::string_view name, glm::vec2 screenPosition);
  // Plays an effect in the middle (UI presses, level results).
  void Play(std::string_view name);

  // Defines (or redefines) a music loop; mono samples at SampleRate(), looped end to start.
  void DefineMusic(const std::string& name, std::vector<float> samples, float volume = 1.0f);
  // Defines a music loop made when it is first chosen, in the next frame, and played from then.
  void DefineMusic(const std::string& name, Synthesis synthesis, float volume = 1.0f);
  // Sounds defined but not made yet.
  int Unmade() const;
  bool IsMusicDefined(std::string_view name) const;
  // Makes `name` the music, crossfading from the one playing; "" fades the music out. A name
  // never defined is logged when chosen and plays as silence.
  void PlayMusic(std::string_view name);
  const std::string& Music() const { return _music; }
  void SetMusicFade(float seconds) { _musicFade = seconds; }
  void SetDucking(const Ducking& ducking) { _mixer.SetDucking(ducking); }

  void SetSoundEnabled(bool enabled);
  bool SoundEnabled() const { return _enabled; }

  uint64_t PlayCount(std::string_view name) const;
  uint64_t TotalPlays() const { return _total; }
  bool HasOutput() const { return _output != nullptr; }
  int ActiveVoices() const { return _mixer.ActiveVoices(); }

  void BeginFrame(World& world) override;
  void Render(World& world) override;
  void PauseChanged(World& world, bool paused) override;

 private:
  // Samples, or what makes them until they are first needed.
  struct Sound {
    Samples samples;
    Synthesis synthesis;
    const Samples& Made();
  };

  struct Effect {
    Sound sound;
    SoundOptions options;
    int id = 0;
  };

  struct Loop {
    Sound sound;
    float volume = 1.0f;
  };

  void DefineEffect(const std::string& name, Sound sound, SoundOptions options);
  void DefineLoop(const std::string& name, Sound sound, float volume);
  void MakeOneSound();

  void Pump();
  void LoseOutput();
  void StartMusic();

  std::unique_ptr<AudioOutput> _output;
  int _sampleRate = kSampleRate;
  Mixer _mixer;
  std::map<std::string, Effect, std::less<>> _effects;
  std::map<std::string, uint64_t, std::less<>> _counts;
  std::map<std::string, Loop, std::less<>> _loops;
  std::string _music;
  float _musicFade = 1.0f;
  std::vector<float> _mix;
  std::vector<int16_t> _pcm;
  float _screenWidth = 0.0f;
  bool _enabled = true;
  bool _paused = false;
  uint64_t _total = 0;
};

}  // namespace rs::audio
