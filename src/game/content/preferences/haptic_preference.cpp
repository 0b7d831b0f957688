#include "game/content/preferences/haptic_preference.h"

#include <cstdint>

#include "platform/core/world.h"
#include "platform/haptics/haptics.h"
#include "platform/prefs/preference_store.h"

namespace game {

namespace {

void ApplyHaptics(rs::World& world, bool on) { world.System<rs::Haptics>().SetHapticsEnabled(on); }

}  // namespace

const PreferenceSwitch kHapticsSwitch{&HapticPreference, &ToggleHapticPreference, &ApplyHaptics, {}};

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
  ApplyHaptics(world, HapticPreference());
}

}  // namespace game
