#include "game/content/preferences/haptic_preference.h"

#include <cstdint>

#include "platform/core/world.h"
#include "platform/haptics/haptics.h"
#include "platform/prefs/preference_store.h"

namespace game {

bool HapticPreference() { return rs::PreferenceStore::Shared().GetInt(kHapticsKey, 0) != 0; }

bool ToggleHapticPreference() {
  rs::PreferenceStore& preferences = rs::PreferenceStore::Shared();
  const int32_t value = 1 - preferences.GetInt(kHapticsKey, 0);
  preferences.SetInt(kHapticsKey, value);
  return value != 0;
}

void ApplyHapticPreference(rs::World& world) {
  rs::PreferenceStore& preferences = rs::PreferenceStore::Shared();
  if (!preferences.HasKey(kHapticsKey)) preferences.SetInt(kHapticsKey, 1);
  world.System<rs::Haptics>().SetHapticsEnabled(HapticPreference());
}

}  // namespace game
