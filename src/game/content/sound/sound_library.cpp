/*
 * Turns the authored sounds file into definitions in the audio system: the music settings and
 * loops first, then each named effect with its pitch ladder. The small readers write over
 * defaults, report faults under their JSON path and return false, and an effect or loop with a
 * fault is left out while the others still load. No samples are made during loading: each
 * definition hands over a closure that owns its recipe and the sample rate and synthesizes when
 * called.
 */
#include "game/content/sound/sound_library.h"

#include "game/content/reading/content_path.h"
#include "game/content/reading/content_reader.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/music.h"
#include "platform/audio/synth.h"

#include <spdlog/fmt/fmt.h>

#include <glm/common.hpp>

#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <utility>

namespace game {

namespace {

using rs::audio::Wave;

// Matched exactly, case included. ReadWave's error message repeats these names, so a new wave has
// to be added there too.
constexpr std::array<std::pair<std::string_view, Wave>, 5> kWaves{{{"sine", Wave::Sine},
                                                                   {"square", Wave::Square},
                                                                   {"saw", Wave::Saw},
                                                                   {"triangle", Wave::Triangle},
                                                                   {"noise", Wave::Noise}}};

// Reads a number over `out` and checks it lies in lo..hi; false on any fault.
bool ReadIn(ContentObject& object, std::string_view key, float& out, float lo, float hi) {
  std::optional<float> value = object.Get<float>(key);
  // An absent key is fine and keeps the default already in `out`; a key that is present but gave
  // no value is a failure.
  if (!value) return !object.Has(key);
  if (*value < lo || *value > hi) {
    object.Reader().Error(object.PathOf(key), fmt::format("must be from {} to {}", lo, hi));
    return false;
  }
  out = *value;
  return true;
}

// Both ends are checked against the limits but not against each other, so the first may be the
// higher. `out` changes only when both pass.
bool ReadRange(ContentObject& object, std::string_view key, glm::vec2& out, float lo, float hi) {
  std::optional<glm::vec2> value = object.Get<glm::vec2>(key);
  if (!value) return !object.Has(key);
  for (int i = 0; i < 2; ++i) {
    if ((*value)[i] < lo || (*value)[i] > hi) {
      object.Reader().Error(object.PathOf(key), fmt::format("both ends must be from {} to {}", lo, hi));
      return false;
    }
  }
  out = *value;
  return true;
}

bool ReadWave(ContentObject& object, Wave& out) {
  std::optional<std::string> name = object.Get<std::string>("wave", Need::Required);
  if (!name) return false;
  for (const auto& [text, wave] : kWaves) {
    if (*name == text) {
      out = wave;
      return true;
    }
  }
  object.Reader().Error(object.PathOf("wave"), "unknown wave \"" + *name + "\" (sine, square, saw, triangle, noise)");
  return false;
}

// `&=` rather than `&&` keeps reading after a fault, so one load reports every bad key of the
// layer.
bool ReadLayer(ContentObject& layer, rs::audio::ToneLayer& out) {
  bool ok = ReadWave(layer, out.wave);
  ok &= ReadIn(layer, "delay", out.delay, 0.0f, 2.0f);
  ok &= ReadIn(layer, "duration", out.duration, 0.005f, 2.0f);
  // The duration just read is the upper limit, so it has to be read first: with a duration of 0.2,
  // an attack of 0.3 is refused.
  ok &= ReadIn(layer, "attack", out.attack, 0.0f, out.duration);
  ok &= ReadIn(layer, "decay", out.decay, 0.0f, 12.0f);
  ok &= ReadRange(layer, "pitch", out.pitch, 20.0f, 20000.0f);
  ok &= ReadRange(layer, "lowpass", out.lowpass, 20.0f, 20000.0f);
  ok &= ReadIn(layer, "volume", out.volume, 0.0f, 1.0f);
  return ok;
}

// A ladder of the effect a step higher each: "<name>_1" .. "<name>_<pitchSteps>", each
// `pitchStep` times the pitch of the one before (a stream of coins climbing).
struct PitchLadder {
  // A float because ReadIn reads floats; LoadSounds cuts it to a whole number. At the default 0
  // there is no ladder.
  float steps = 0.0f;
  float step = 1.0f;
};

bool ReadLadder(ContentObject& sound, PitchLadder& ladder) {
  bool ok = ReadIn(sound, "pitchSteps", ladder.steps, 0.0f, 24.0f);
  ok &= ReadIn(sound, "pitchStep", ladder.step, 0.5f, 2.0f);
  return ok;
}

// Works on its own copy, leaving the caller's recipe as it was. Both pitch ends are capped at the
// limit ReadLayer sets: 15000 raised by 1.5 would be 22500 and becomes 20000.
rs::audio::SoundRecipe Raised(rs::audio::SoundRecipe recipe, float ratio) {
  for (rs::audio::ToneLayer& layer : recipe.layers) layer.pitch = glm::min(layer.pitch * ratio, glm::vec2(20000.0f));
  return recipe;
}

bool ReadSound(ContentObject& sound, rs::audio::SoundRecipe& recipe, rs::audio::SoundOptions& options) {
  bool ok = ReadIn(sound, "volume", options.volume, 0.0f, 1.0f);
  ok &= sound.Read("followsSlowMotion", options.followsSlowMotion);
  float voices = static_cast<float>(options.maxVoices);
  ok &= ReadIn(sound, "maxVoices", voices, 1.0f, static_cast<float>(rs::audio::Mixer::kMaxVoices));
  // Drops any fraction, so 2.7 gives 2 voices; the lower limit of 1 keeps the result from reaching
  // 0.
  options.maxVoices = static_cast<int>(voices);
  // The callback below cannot return a failure, so a fault in the layers shows as a grown error
  // count.
  const size_t before = sound.Reader().Errors().size();
  sound.ForEachObject("layers", Need::Required, [&](ContentObject& layer, size_t) {
    rs::audio::ToneLayer tone;
    if (ReadLayer(layer, tone)) recipe.layers.push_back(tone);
  });
  ok &= sound.Reader().Errors().size() == before;
  // Asked only when nothing failed before, so that layers dropped for their own faults are not
  // also reported as missing.
  if (ok && recipe.layers.empty()) {
    sound.Reader().Error(sound.PathOf("layers"), "needs at least 1 layer");
    ok = false;
  }
  return ok;
}

// A note name ("A4", "C#3", "Eb2") in Hz, equal temperament with A4 at 440 Hz; nullopt when it
// is not one.
std::optional<float> NoteHz(std::string_view name) {
  // Semitones above C, since octave numbers change at C; indexed by letter from A, which is why it
  // starts with 9.
  static constexpr std::array<int, 7> kSemitone{9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return std::nullopt;
  int semitone = kSemitone[static_cast<size_t>(name[0] - 'A')];
  size_t at = 1;
  if (name[at] == '#' || name[at] == 'b') semitone += name[at++] == '#' ? 1 : -1;
  // Exactly one digit must be left. The length is tested first, so "C#" is refused before the
  // missing digit is read.
  if (at + 1 != name.size() || name[at] < '0' || name[at] > '8') return std::nullopt;
  // A4 gives 12 * 5 + 9 = 69, hence 440 Hz; C#3 gives 12 * 4 + 1 = 49, about 138.6 Hz. Cb4 gives
  // 59, the same as B3.
  const int midi = 12 * (name[at] - '0' + 1) + semitone;
  return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

// "A2 . x C3": a step per word; "." rests, "x" plays the instrument's own pitch, a note name
// plays that note.
bool ReadPattern(ContentObject& track, std::vector<std::optional<float>>& steps) {
  std::optional<std::string> pattern = track.Get<std::string>("pattern", Need::Required);
  if (!pattern) return false;
  std::istringstream words(*pattern);
  std::string word;
  while (words >> word) {
    if (word == ".") {
      steps.emplace_back(std::nullopt);
    } else if (word == "x") {
      // 0 Hz stands for the instrument's own pitch and an empty optional for a rest, so the two
      // stay distinct.
      steps.emplace_back(0.0f);
    } else if (std::optional<float> hz = NoteHz(word)) {
      steps.emplace_back(*hz);
    } else {
      track.Reader().Error(track.PathOf("pattern"),
                           "step " + std::to_string(steps.size() + 1) + " \"" + word +
                               "\" is not \".\", \"x\" or a note from C0 to B8 (\"A4\", \"C#3\", \"Eb2\")");
      return false;
    }
  }
  if (steps.empty()) {
    track.Reader().Error(track.PathOf("pattern"), "needs at least 1 step");
    return false;
  }
  return true;
}

bool ReadLoop(ContentObject& loop, rs::audio::MusicRecipe& recipe, float& volume) {
  bool ok = ReadIn(loop, "volume", volume, 0.0f, 1.0f);
  ok &= ReadIn(loop, "tempo", recipe.tempo, 30.0f, 300.0f);
  float stepsPerBeat = static_cast<float>(recipe.stepsPerBeat);
  ok &= ReadIn(loop, "stepsPerBeat", stepsPerBeat, 1.0f, 8.0f);
  recipe.stepsPerBeat = static_cast<int>(stepsPerBeat);
  const size_t before = loop.Reader().Errors().size();
  loop.ForEachObject("tracks", Need::Required, [&](ContentObject& track, size_t) {
    rs::audio::MusicTrack read;
    ContentObject instrument = track.Object("instrument", Need::Required);
    const bool made = instrument.IsObject() && ReadLayer(instrument, read.instrument);
    // The pattern is read first so that its faults are reported even when the instrument has
    // already failed.
    if (ReadPattern(track, read.steps) && made) recipe.tracks.push_back(std::move(read));
  });
  ok &= loop.Reader().Errors().size() == before;
  // Past this point no track has logged a fault, so index i in the recipe is also the track's
  // index in the file, as the error path below needs.
  if (!ok) return false;
  if (recipe.tracks.empty()) {
    loop.Reader().Error(loop.PathOf("tracks"), "needs at least 1 track");
    return false;
  }
  // Shorter tracks repeat, so each must fit a whole number of times into the longest.
  const auto steps = static_cast<size_t>(rs::audio::LoopSteps(recipe));
  for (size_t i = 0; i < recipe.tracks.size(); ++i) {
    // In a loop of 16 steps a track of 4 or 8 fits, while one of 6 leaves 4 over. ReadPattern
    // refuses empty patterns, so the divisor is never 0.
    if (steps % recipe.tracks[i].steps.size() != 0) {
      loop.Reader().Error(
          ContentReader::Member(loop.ItemPath("tracks", i), "pattern"),
          fmt::format("its {} steps do not divide the loop's {}", recipe.tracks[i].steps.size(), steps));
      return false;
    }
  }
  // Seconds per beat, over steps per beat, times steps: at tempo 120 with 4 steps a beat, 64 steps
  // last 0.5 / 4 * 64 = 8 s.
  if (60.0f / recipe.tempo / static_cast<float>(recipe.stepsPerBeat) * static_cast<float>(steps) > 30.0f) {
    loop.Reader().Error(loop.PathOf("tracks"), "the loop must last at most 30 s");
    return false;
  }
  return true;
}

void ReadDucking(ContentObject& duck, rs::audio::AudioSystem& audio) {
  rs::audio::Ducking ducking;
  bool ok = ReadIn(duck, "depth", ducking.depth, 0.0f, 1.0f);
  ok &= ReadIn(duck, "fullAt", ducking.fullAt, 0.01f, 1.0f);
  ok &= ReadIn(duck, "attack", ducking.attack, 0.001f, 1.0f);
  ok &= ReadIn(duck, "release", ducking.release, 0.01f, 5.0f);
  // Applied as a whole or not at all: one bad value leaves the audio system's ducking untouched.
  if (ok) audio.SetDucking(ducking);
}

// The music: how it ducks and fades, and each loop by name.
void LoadMusic(ContentObject& music, rs::audio::AudioSystem& audio) {
  if (!music.IsObject()) return;
  float fade = 1.0f;
  // A missing "fade" also passes, and then sets the default of 1.
  if (ReadIn(music, "fade", fade, 0.0f, 10.0f)) audio.SetMusicFade(fade);
  ContentObject duck = music.Object("duck");
  if (duck.IsObject()) ReadDucking(duck, audio);
  ContentObject loops = music.Object("loops", Need::Required);
  loops.ForEachMember([&](const std::string& name, const ContentReader::Json& json) {
    ContentObject loop(loops.Reader(), json, loops.PathOf(name));
    if (!loop.IsObject()) return;
    rs::audio::MusicRecipe recipe;
    float volume = 1.0f;
    if (ReadLoop(loop, recipe, volume))
      audio.DefineMusic(
          name, [recipe, rate = audio.SampleRate()] { return rs::audio::SynthesizeLoop(recipe, rate); }, volume);
  });
}

}  // namespace

// Returns the number of effects defined; ladder steps and music loops are not counted.
int LoadSounds(const std::filesystem::path& file, rs::audio::AudioSystem& audio) {
  ContentFile content(file, kSoundsFile);
  ContentObject music = content.Root().Object("music");
  LoadMusic(music, audio);
  ContentObject sounds = content.Root().Object("sounds", Need::Required);
  int made = 0;
  sounds.ForEachMember([&](const std::string& name, const ContentReader::Json& json) {
    ContentObject sound(content.Reader(), json, sounds.PathOf(name));
    if (!sound.IsObject()) return;
    rs::audio::SoundRecipe recipe;
    rs::audio::SoundOptions options;
    PitchLadder ladder;
    if (!ReadSound(sound, recipe, options) || !ReadLadder(sound, ladder)) return;
    // Made when first played or in the first frames (AudioSystem), not all before the game starts.
    const auto synthesis = [rate = audio.SampleRate()](rs::audio::SoundRecipe made) {
      // The closure owns its recipe because it can run long after this callback's locals are gone.
      return [made = std::move(made), rate] { return rs::audio::Synthesize(made, rate); };
    };
    audio.Define(name, synthesis(recipe), options);
    ++made;
    // The ratio builds up while each step is raised from the base recipe: a pitchStep of 1.5 gives
    // 1.5, 2.25, 3.375.
    float ratio = 1.0f;
    for (int k = 1; k <= static_cast<int>(ladder.steps); ++k) {
      ratio *= ladder.step;
      audio.Define(PitchStepName(name, k), synthesis(Raised(recipe, ratio)), options);
    }
  });
  return made;
}

// Also names the steps when the ladder is defined, so players of a ladder should build names here.
// Step 0 or below is the plain effect: ("coin", 0) gives "coin", ("coin", 2) gives "coin_2".
std::string PitchStepName(std::string_view name, int step) {
  return step <= 0 ? std::string(name) : fmt::format("{}_{}", name, step);
}

int LoadSounds(rs::audio::AudioSystem& audio) { return LoadSounds(ContentPath(kSoundsFile), audio); }

}  // namespace game
