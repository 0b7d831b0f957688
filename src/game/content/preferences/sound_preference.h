#pragma once
// The player's sound switch, stored as its own preference beside the haptics one: "sound",
// 1 = on (the default), 0 = off.
#include "game/content/preferences/preference_switch.h"

namespace rs {
class World;
}

namespace game {

inline constexpr const char* kSoundKey = "sound";
// The HUD's sound switch; a press that turns the sound on is heard.
extern const PreferenceSwitch kSoundSwitch;

bool SoundPreference();
// Applies the stored switch (on when none is stored); writes nothing.
void ApplySoundPreference(rs::World& world);

}  // namespace game
