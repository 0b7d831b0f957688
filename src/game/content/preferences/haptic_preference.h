#pragma once
// The player's haptics switch, stored as its own preference beside the sound one:
// "mmvibratrion", any value but 0 = on, 0 = off; a game with none stored has it on.
#include "game/content/preferences/preference_switch.h"

namespace rs {
class World;
}

namespace game {

inline constexpr const char* kHapticsKey = "mmvibratrion";
// The upgrade screen's haptics switch; a flip stores 0 or 1.
extern const PreferenceSwitch kHapticsSwitch;

// Stores the default (on) when nothing is stored yet, whoever asks first.
bool HapticPreference();
// Applies the stored switch to the world's haptics.
void ApplyHapticPreference(rs::World& world);

}  // namespace game
