#pragma once
// Where mixed sound goes: a sound card, or nothing. The audio system fills it from the main
// thread once a frame, keeping a little sound queued ahead.
#include <cstdint>
#include <span>

namespace rs::audio {

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  virtual int SampleRate() const = 0;
  // Frames (one left and one right sample) still waiting to be played.
  virtual int QueuedFrames() const = 0;
  // Appends interleaved stereo; false when the device has gone.
  virtual bool Queue(std::span<const int16_t> stereo) = 0;
  // False once the device has stopped for good (unplugged, the sound server gone).
  virtual bool Alive() const = 0;
  // Pausing drops what was queued: what played before a pause is not heard after it.
  virtual void SetPaused(bool paused) = 0;
};

}  // namespace rs::audio
