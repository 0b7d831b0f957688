/*
 * Supplies the haptics switch with its two functions, one reading the stored state and one handing
 * a state to the world's haptics.
 */
#include "game/content/preferences/haptic_preference.h"

#include "platform/core/world.h"
#include "platform/haptics/haptics.h"
#include "platform/prefs/preference_store.h"

namespace game {

namespace {

bool HapticsOn() {
  rs::PreferenceStore& preferences = rs::PreferenceStore::Shared();
  // Runs before the read, so the fallback 0 below does not decide the default.
  if (!preferences.HasKey(kHapticsKey)) preferences.SetInt(kHapticsKey, 1);
  return preferences.GetInt(kHapticsKey, 0) != 0;
}

void ApplyHaptics(rs::World& world, bool on) { world.System<rs::Haptics>().SetHapticsEnabled(on); }

}  // namespace

const PreferenceSwitch kHapticsSwitch{kHapticsKey, &HapticsOn, &ApplyHaptics, {}};

}  // namespace game
