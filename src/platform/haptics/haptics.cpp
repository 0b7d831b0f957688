/*
 * Counts an enabled impact before checking for a device to shake.
 */
#include "platform/haptics/haptics.h"

namespace rs {

void Haptics::MediumImpact() {
  if (!_enabled) return;
  ++_impacts;
  if (_device) _device->Rumble(kMediumStrength, kMediumMilliseconds);
}

}  // namespace rs
