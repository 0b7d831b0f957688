/*
 * Opens one SDL device that can rumble and keeps it until destruction. Controllers are tried
 * before haptic devices, and at most one of the two handles is ever set, which is how Rumble picks
 * its SDL call. The subsystems started in Open are released by the destructor, even when the
 * search finds nothing.
 */
#include "platform/haptics/sdl_rumble_device.h"

#include "platform/log/log.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace rs {

namespace {
// Init and quit share this mask because SDL counts subsystem uses, so the two calls must match.
constexpr Uint32 kSubsystems = SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC;
}

std::unique_ptr<SdlRumbleDevice> SdlRumbleDevice::Open() {
  if (SDL_InitSubSystem(kSubsystems) != 0) {
    log::Info("Haptics: no controller or haptic support ({}); impacts are counted only", SDL_GetError());
    return nullptr;
  }
  // Created only after the subsystems have started, so the destructor's quit always has a matching
  // init.
  std::unique_ptr<SdlRumbleDevice> device(new SdlRumbleDevice());
  for (int i = 0; i < SDL_NumJoysticks() && !device->_controller; ++i) {
    if (!SDL_IsGameController(i)) continue;
    SDL_GameController* controller = SDL_GameControllerOpen(i);
    if (controller && SDL_GameControllerHasRumble(controller)) {
      device->_controller = controller;
      log::Info("Haptics: rumble on controller \"{}\"", SDL_GameControllerName(controller));
    } else if (controller) {
      // A controller without rumble is closed at once, since only the stored handle is closed
      // later.
      SDL_GameControllerClose(controller);
    }
  }
  for (int i = 0; i < SDL_NumHaptics() && !device->_controller && !device->_haptic; ++i) {
    SDL_Haptic* haptic = SDL_HapticOpen(i);
    // SDL needs a successful HapticRumbleInit before HapticRumblePlay, so a device that fails it
    // is closed and the search goes on.
    if (haptic && SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0) {
      device->_haptic = haptic;
      log::Info("Haptics: rumble on haptic device \"{}\"", SDL_HapticName(i));
    } else if (haptic) {
      SDL_HapticClose(haptic);
    }
  }
  if (!device->_controller && !device->_haptic) {
    log::Info("Haptics: no device with rumble; impacts are counted only");
    return nullptr;  // the destructor gives the subsystems back
  }
  return device;
}

SdlRumbleDevice::~SdlRumbleDevice() {
  // Handles are closed before the subsystems they belong to shut down.
  if (_controller) SDL_GameControllerClose(_controller);
  if (_haptic) SDL_HapticClose(_haptic);
  SDL_QuitSubSystem(kSubsystems);
}

void SdlRumbleDevice::Rumble(float strength, uint32_t milliseconds) {
  strength = std::clamp(strength, 0.0f, 1.0f);
  if (_controller) {
    // Scales to SDL's 16-bit range, 0.5 giving 32767, and drives both motors equally. The clamp
    // above keeps the cast from overflowing.
    const auto level = static_cast<Uint16>(strength * 0xFFFF);
    SDL_GameControllerRumble(_controller, level, level, milliseconds);
  } else if (_haptic) {
    SDL_HapticRumblePlay(_haptic, strength, milliseconds);
  }
}

}  // namespace rs
