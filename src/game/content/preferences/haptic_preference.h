#pragma once
// The player's haptics switch, stored as its own preference beside the sound one:
// "mmvibratrion", 1 = on (the default the level sets on its first start), 0 = off.
#include "game/content/preferences/preference_switch.h"

namespace rs {
class World;
}

namespace game {

inline constexpr const char* kHapticsKey = "mmvibratrion";
// The upgrade screen's haptics switch.
extern const PreferenceSwitch kHapticsSwitch;

// Off while nothing is stored yet.
bool HapticPreference();
// Flips the stored switch (1 - the stored number) and returns whether it is now on.
bool ToggleHapticPreference();
// Stores the default (on) when nothing is stored, then applies the switch to the world's haptics.
void ApplyHapticPreference(rs::World& world);

}  // namespace game
