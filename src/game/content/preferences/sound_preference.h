#pragma once
// The player's sound switch, stored as its own preference beside the haptics one: "sound",
// 1 = on (the default), 0 = off; reading it writes nothing.
#include "game/content/preferences/preference_switch.h"

namespace game {

inline constexpr const char* kSoundKey = "sound";
// The HUD's sound switch, applied to the world's audio; a press that turns the sound on is heard.
extern const PreferenceSwitch kSoundSwitch;

}  // namespace game
