/*
 * Flips a switch by storing the opposite of isOn(); applying it is a separate call.
 */
#include "game/content/preferences/preference_switch.h"

#include "platform/prefs/preference_store.h"

namespace game {

bool PreferenceSwitch::Flip() const {
  const bool on = !isOn();
  rs::PreferenceStore::Shared().SetInt(key, on ? 1 : 0);
  return on;
}

}  // namespace game
