#pragma once
// Rumble through SDL: the first game controller that has rumble, else the first haptic
// device that supports it.
#include "platform/haptics/rumble_device.h"

#include <memory>

struct _SDL_GameController;
struct _SDL_Haptic;

namespace rs {

class SdlRumbleDevice : public RumbleDevice {
 public:
  // Null (and a log line) when no device with rumble is present.
  static std::unique_ptr<SdlRumbleDevice> Open();
  ~SdlRumbleDevice() override;
  SdlRumbleDevice(const SdlRumbleDevice&) = delete;
  SdlRumbleDevice& operator=(const SdlRumbleDevice&) = delete;

  void Rumble(float strength, uint32_t milliseconds) override;

 private:
  SdlRumbleDevice() = default;

  _SDL_GameController* _controller = nullptr;
  _SDL_Haptic* _haptic = nullptr;
};

}  // namespace rs
