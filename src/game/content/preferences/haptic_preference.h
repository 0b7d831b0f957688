#pragma once
// The player's haptics switch, stored as its own preference beside the sound one:
// "mmvibratrion", any value but 0 = on, 0 = off; a game with none stored has it on, and the
// first to ask stores that default.
#include "game/content/preferences/preference_switch.h"

namespace game {

inline constexpr const char* kHapticsKey = "mmvibratrion";
// The upgrade screen's haptics switch, applied to the world's haptics.
extern const PreferenceSwitch kHapticsSwitch;

}  // namespace game
