#include "game/content/preferences/haptic_preference.h"

#include "platform/core/world.h"
#include "platform/haptics/haptics.h"
#include "platform/prefs/preference_store.h"

namespace game {

namespace {

bool FlipHaptics() {
  const bool on = !HapticPreference();
  rs::PreferenceStore::Shared().SetInt(kHapticsKey, on ? 1 : 0);
  return on;
}

void ApplyHaptics(rs::World& world, bool on) { world.System<rs::Haptics>().SetHapticsEnabled(on); }

}  // namespace

const PreferenceSwitch kHapticsSwitch{&HapticPreference, &FlipHaptics, &ApplyHaptics, {}};

bool HapticPreference() {
  rs::PreferenceStore& preferences = rs::PreferenceStore::Shared();
  if (!preferences.HasKey(kHapticsKey)) preferences.SetInt(kHapticsKey, 1);
  return preferences.GetInt(kHapticsKey, 0) != 0;
}

void ApplyHapticPreference(rs::World& world) { ApplyHaptics(world, HapticPreference()); }

}  // namespace game
