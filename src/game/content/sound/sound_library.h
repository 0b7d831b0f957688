#pragma once
// The game's effects, made at start-up from the recipes in content/audio/sounds.json. A recipe
// that is malformed or out of range is reported once, naming the file and the field, and its
// effect is left out: it then plays silently (and is still counted). The same file's "music"
// makes the music loops (sound::kMusicFight, sound::kMusicCalm), how they duck under the
// effects and how long they take to fade into each other; a faulty loop is left out likewise.
#include <filesystem>
#include <string>
#include <string_view>

namespace rs::audio {
class AudioSystem;
}

namespace game {

inline constexpr const char* kSoundsFile = "audio/sounds.json";

// The effect `step` rungs up the pitch ladder of `name` (a recipe's "pitchSteps"); step 0 is
// the effect itself.
std::string PitchStepName(std::string_view name, int step);

// Defines every effect and music loop the file's recipes make, ladders included; returns how
// many effect recipes made theirs.
int LoadSounds(const std::filesystem::path& file, rs::audio::AudioSystem& audio);
int LoadSounds(rs::audio::AudioSystem& audio);

}  // namespace game
