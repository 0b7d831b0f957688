#pragma once
// The game's effects, made at start-up from the recipes in content/audio/sounds.json. A recipe
// that is malformed or out of range is reported once, naming the file and the field, and its
// effect is left out: it then plays silently (and is still counted).
#include <filesystem>

namespace rs::audio {
class AudioSystem;
}

namespace game {

inline constexpr const char* kSoundsFile = "audio/sounds.json";

// Defines every effect the file's recipes make; returns how many.
int LoadSounds(const std::filesystem::path& file, rs::audio::AudioSystem& audio);
int LoadSounds(rs::audio::AudioSystem& audio);

}  // namespace game
