#include "platform/haptics/open_rumble.h"

#include "platform/log/log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <algorithm>
#include <cmath>
#else
#include "platform/haptics/sdl_rumble_device.h"
#endif

#ifdef __EMSCRIPTEN__
// The bodies are JavaScript, which the C++ formatter would break.
// clang-format off
EM_JS(int, railshot_can_vibrate, (), {
  return typeof navigator !== "undefined" && typeof navigator.vibrate === "function" ? 1 : 0;
})
// The page (app/web/shell.html) holds a vibration back until the player's first gesture, before
// which browsers refuse it.
EM_JS(void, railshot_vibrate, (int milliseconds), {
  if (Module.railshotHaptics) Module.railshotHaptics.vibrate(milliseconds);
  else navigator.vibrate(milliseconds);
})
// clang-format on
#endif

namespace rs {

#ifdef __EMSCRIPTEN__

namespace {

// The browser's vibration has no strength: a weaker rumble is a shorter buzz.
class VibrateRumbleDevice : public RumbleDevice {
 public:
  void Rumble(float strength, uint32_t milliseconds) override {
    const int length =
        static_cast<int>(std::lround(std::clamp(strength, 0.0f, 1.0f) * static_cast<float>(milliseconds)));
    if (length <= 0) return;
    railshot_vibrate(length);
  }
};

}  // namespace

std::unique_ptr<RumbleDevice> OpenRumbleDevice() {
  if (!railshot_can_vibrate()) {
    log::Info("Haptics: this browser cannot vibrate; impacts are counted only");
    return nullptr;
  }
  log::Info("Haptics: vibration through the browser");
  return std::make_unique<VibrateRumbleDevice>();
}

#else

std::unique_ptr<RumbleDevice> OpenRumbleDevice() { return SdlRumbleDevice::Open(); }

#endif

}  // namespace rs
