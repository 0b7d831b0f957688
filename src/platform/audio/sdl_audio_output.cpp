/*
 * Open starts SDL's audio subsystem and then a device, the destructor undoes both in reverse, and
 * in between samples are pushed onto the device's queue.
 */
#include "platform/audio/sdl_audio_output.h"

#include "platform/log/log.h"

#include <SDL2/SDL.h>

namespace rs::audio {

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open(int sampleRate) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log::Warning("Sound: no audio driver ({}); playing on silently", SDL_GetError());
    return nullptr;
  }
  SDL_AudioSpec want{};
  want.freq = sampleRate;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 512;
  SDL_AudioSpec have{};
  // No allowed changes: SDL converts to whatever the device plays.
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device == 0) {
    log::Warning("Sound: no audio device ({}); playing on silently", SDL_GetError());
    // No object exists yet whose destructor would balance the successful init.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  log::Info("Sound: playing through the \"{}\" driver at {} Hz", SDL_GetCurrentAudioDriver(), sampleRate);
  // SDL opens a device paused; without this call the queue would never drain.
  SDL_PauseAudioDevice(device, 0);
  return std::unique_ptr<SdlAudioOutput>(new SdlAudioOutput(device, sampleRate));
}

SdlAudioOutput::~SdlAudioOutput() {
  SDL_CloseAudioDevice(_device);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudioOutput::QueuedFrames() const {
  // SDL counts bytes and a stereo frame takes 4, so 2048 queued bytes are 512 frames.
  return static_cast<int>(SDL_GetQueuedAudioSize(_device) / (2 * sizeof(int16_t)));
}

bool SdlAudioOutput::Queue(std::span<const int16_t> stereo) {
  return SDL_QueueAudio(_device, stereo.data(), static_cast<Uint32>(stereo.size_bytes())) == 0;
}

// A paused device has a status of its own and still counts as alive.
bool SdlAudioOutput::Alive() const { return SDL_GetAudioDeviceStatus(_device) != SDL_AUDIO_STOPPED; }

void SdlAudioOutput::SetPaused(bool paused) {
  SDL_PauseAudioDevice(_device, paused ? 1 : 0);
  // Dropping what is queued keeps old sound from playing on resume.
  if (paused) SDL_ClearQueuedAudio(_device);
}

}  // namespace rs::audio
