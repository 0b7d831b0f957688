#include "platform/audio/audio_system.h"

#include "platform/core/world.h"
#include "platform/log/log.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace rs::audio {

AudioSystem::AudioSystem(std::unique_ptr<AudioOutput> output)
    : _output(std::move(output)), _sampleRate(_output ? _output->SampleRate() : kSampleRate), _mixer(_sampleRate) {}

const Samples& AudioSystem::Sound::Made() {
  if (synthesis) samples = std::make_shared<const std::vector<float>>(std::exchange(synthesis, nullptr)());
  return samples;
}

void AudioSystem::Define(const std::string& name, std::vector<float> samples, SoundOptions options) {
  DefineEffect(name, {std::make_shared<const std::vector<float>>(std::move(samples)), nullptr}, options);
}

void AudioSystem::Define(const std::string& name, Synthesis synthesis, SoundOptions options) {
  DefineEffect(name, {nullptr, std::move(synthesis)}, options);
}

void AudioSystem::DefineEffect(const std::string& name, Sound sound, SoundOptions options) {
  auto it = _effects.find(name);
  const int id = it != _effects.end() ? it->second.id : static_cast<int>(_effects.size());
  _effects[name] = {std::move(sound), options, id};
}

bool AudioSystem::IsDefined(std::string_view name) const { return _effects.find(name) != _effects.end(); }

void AudioSystem::Play(std::string_view name, glm::vec2 screenPosition) {
  if (!_enabled) return;
  ++_total;
  auto count = _counts.find(name);
  if (count == _counts.end()) count = _counts.emplace(std::string(name), 0).first;
  ++count->second;
  auto effect = _effects.find(name);
  if (effect == _effects.end()) {
    // Said once per name: a missing effect is a content fault, not something to repeat.
    if (count->second == 1) log::Warning("Sound: no effect named \"{}\"; it plays silently", name);
    return;
  }
  if (!_output || _paused) return;
  const float pan = _screenWidth > 0.0f ? std::clamp(screenPosition.x / _screenWidth * 2.0f - 1.0f, -1.0f, 1.0f) : 0.0f;
  const SoundOptions& s = effect->second.options;
  // Panned only part of the way: a shot at the screen's edge still reaches both ears.
  _mixer.Start(
      {effect->second.id, effect->second.sound.Made(), s.volume, pan * 0.7f, s.followsSlowMotion, s.maxVoices});
}

void AudioSystem::Play(std::string_view name) { Play(name, {_screenWidth * 0.5f, 0.0f}); }

void AudioSystem::DefineMusic(const std::string& name, std::vector<float> samples, float volume) {
  DefineLoop(name, {std::make_shared<const std::vector<float>>(std::move(samples)), nullptr}, volume);
}

void AudioSystem::DefineMusic(const std::string& name, Synthesis synthesis, float volume) {
  DefineLoop(name, {nullptr, std::move(synthesis)}, volume);
}

void AudioSystem::DefineLoop(const std::string& name, Sound sound, float volume) {
  _loops[name] = {std::move(sound), volume};
  if (name == _music) StartMusic();
}

int AudioSystem::Unmade() const {
  int unmade = 0;
  for (const auto& [name, effect] : _effects) unmade += effect.sound.synthesis ? 1 : 0;
  for (const auto& [name, loop] : _loops) unmade += loop.sound.synthesis ? 1 : 0;
  return unmade;
}

void AudioSystem::MakeOneSound() {
  // The chosen music first, then the effects, each a few milliseconds. Other loops, many times
  // longer, are made when they are chosen.
  if (auto loop = _loops.find(_music); loop != _loops.end() && loop->second.sound.synthesis) {
    loop->second.sound.Made();
    return StartMusic();
  }
  for (auto& [name, effect] : _effects)
    if (effect.sound.synthesis) return static_cast<void>(effect.sound.Made());
}

bool AudioSystem::IsMusicDefined(std::string_view name) const { return _loops.find(name) != _loops.end(); }

void AudioSystem::PlayMusic(std::string_view name) {
  if (name == _music) return;
  _music = name;
  if (!_music.empty() && !IsMusicDefined(_music))
    log::Warning("Sound: no music named \"{}\"; it plays silently", _music);
  StartMusic();
}

void AudioSystem::StartMusic() {
  if (!_enabled) return;
  auto loop = _loops.find(_music);
  // A loop not made yet starts once it is, in a frame of its own (BeginFrame).
  if (loop != _loops.end() && loop->second.sound.synthesis) return;
  if (loop == _loops.end())
    _mixer.PlayMusic(nullptr, 0.0f, _musicFade);
  else
    _mixer.PlayMusic(loop->second.sound.Made(), loop->second.volume, _musicFade);
}

void AudioSystem::SetSoundEnabled(bool enabled) {
  if (enabled == _enabled) return;
  _enabled = enabled;
  if (!enabled) {
    _mixer.StopAll();
    _mixer.StopMusic();
  } else {
    StartMusic();
  }
}

uint64_t AudioSystem::PlayCount(std::string_view name) const {
  auto it = _counts.find(name);
  return it == _counts.end() ? 0 : it->second;
}

void AudioSystem::BeginFrame(World& world) {
  _screenWidth = static_cast<float>(world.GetScreen().width);
  // A game without a speaker never needs its sounds made.
  if (_output) MakeOneSound();
}

void AudioSystem::Render(World& world) {
  _mixer.SetSlowMotionRate(SlowMotionRate(world.GetClock().TimeScale()));
  Pump();
}

void AudioSystem::Pump() {
  if (!_output || _paused) return;
  if (!_output->Alive()) return LoseOutput();
  const int wanted = static_cast<int>(kQueueSeconds * static_cast<float>(_sampleRate)) - _output->QueuedFrames();
  if (wanted <= 0) return;
  _mix.resize(static_cast<size_t>(wanted) * 2);
  _mixer.Mix(_mix);
  _pcm.resize(_mix.size());
  // The limiter keeps the mix under full scale; the clamp only keeps a fault from wrapping around.
  for (size_t i = 0; i < _mix.size(); ++i)
    _pcm[i] = static_cast<int16_t>(std::lround(std::clamp(_mix[i], -1.0f, 1.0f) * 32767.0f));
  if (!_output->Queue(_pcm)) LoseOutput();
}

void AudioSystem::LoseOutput() {
  log::Warning("Sound: the audio device has gone; playing on silently");
  _output.reset();
  _mixer.StopAll();
  _mixer.StopMusic();
}

void AudioSystem::PauseChanged(World&, bool paused) {
  _paused = paused;
  // Nothing of what played before the pause may sound after it: neither the voices nor the
  // tail of them the limiter's look-ahead still holds.
  if (paused) {
    _mixer.StopAll();
    _mixer.ClearLookAhead();
  }
  if (_output) _output->SetPaused(paused);
}

}  // namespace rs::audio
