#pragma once
// Something that can shake in the player's hand: a phone's vibration motor, a game controller
// or a haptic device.
#include <cstdint>

namespace rs {

class RumbleDevice {
 public:
  virtual ~RumbleDevice() = default;
  // strength 0..1, for `milliseconds`.
  virtual void Rumble(float strength, uint32_t milliseconds) = 0;
};

}  // namespace rs
