#pragma once
// The rumble device of this platform: SDL's controllers and haptic devices on the desktop, the
// phone's vibration motor (navigator.vibrate) in a browser. Null when there is none.
#include <memory>

#include "platform/haptics/rumble_device.h"

namespace rs {

std::unique_ptr<RumbleDevice> OpenRumbleDevice();

}  // namespace rs
