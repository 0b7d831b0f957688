#pragma once
// The player's sound switch, stored as its own preference beside the haptics one: "sound",
// 1 = on (the default), 0 = off.
namespace rs {
class World;
}

namespace game {

inline constexpr const char* kSoundKey = "sound";

bool SoundPreference();
// Stores the switch and applies it to the world's sound.
void SetSoundPreference(rs::World& world, bool on);
// Applies the stored switch (on when none is stored); writes nothing.
void ApplySoundPreference(rs::World& world);

}  // namespace game
