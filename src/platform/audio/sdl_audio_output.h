#pragma once
// Sound through SDL's audio: 16-bit stereo pushed onto the device's queue, so nothing of the
// game runs on SDL's audio thread. SDL_AUDIODRIVER picks the driver (e.g. "disk" writes the
// sound to SDL_DISKAUDIOFILE, which the window tests read back).
#include "platform/audio/audio_output.h"

#include <cstdint>
#include <memory>

namespace rs::audio {

class SdlAudioOutput : public AudioOutput {
 public:
  // Null, with one warning, when no device can be opened; the game then plays on silently.
  static std::unique_ptr<SdlAudioOutput> Open(int sampleRate);
  ~SdlAudioOutput() override;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  int SampleRate() const override { return _sampleRate; }
  int QueuedFrames() const override;
  bool Queue(std::span<const int16_t> stereo) override;
  bool Alive() const override;
  void SetPaused(bool paused) override;

 private:
  SdlAudioOutput(uint32_t device, int sampleRate) : _device(device), _sampleRate(sampleRate) {}

  uint32_t _device;
  int _sampleRate;
};

}  // namespace rs::audio
