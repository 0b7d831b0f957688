#include "game/content/sound/sound_library.h"

#include "game/content/reading/content_path.h"
#include "game/content/reading/content_reader.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/synth.h"

#include <spdlog/fmt/fmt.h>

#include <array>
#include <string>
#include <utility>

namespace game {

namespace {

using rs::audio::Wave;

constexpr std::array<std::pair<std::string_view, Wave>, 5> kWaves{
    {{"sine", Wave::Sine}, {"square", Wave::Square}, {"saw", Wave::Saw}, {"triangle", Wave::Triangle}, {"noise", Wave::Noise}}};

// Reads a number over `out` and checks it lies in lo..hi; false on any fault.
bool ReadIn(ContentObject& object, std::string_view key, float& out, float lo, float hi) {
  std::optional<float> value = object.Get<float>(key);
  if (!value) return !object.Has(key);
  if (*value < lo || *value > hi) {
    object.Reader().Error(object.PathOf(key), fmt::format("must be from {} to {}", lo, hi));
    return false;
  }
  out = *value;
  return true;
}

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

bool ReadLayer(ContentObject& layer, rs::audio::ToneLayer& out) {
  bool ok = ReadWave(layer, out.wave);
  ok &= ReadIn(layer, "delay", out.delay, 0.0f, 2.0f);
  ok &= ReadIn(layer, "duration", out.duration, 0.005f, 2.0f);
  ok &= ReadIn(layer, "attack", out.attack, 0.0f, out.duration);
  ok &= ReadIn(layer, "decay", out.decay, 0.0f, 12.0f);
  ok &= ReadRange(layer, "pitch", out.pitch, 20.0f, 20000.0f);
  ok &= ReadRange(layer, "lowpass", out.lowpass, 20.0f, 20000.0f);
  ok &= ReadIn(layer, "volume", out.volume, 0.0f, 1.0f);
  return ok;
}

bool ReadSound(ContentObject& sound, rs::audio::SoundRecipe& recipe, rs::audio::SoundSettings& settings) {
  bool ok = ReadIn(sound, "volume", settings.volume, 0.0f, 1.0f);
  ok &= sound.Read("followsSlowMotion", settings.followsSlowMotion);
  float voices = static_cast<float>(settings.maxVoices);
  ok &= ReadIn(sound, "maxVoices", voices, 1.0f, static_cast<float>(rs::audio::Mixer::kMaxVoices));
  settings.maxVoices = static_cast<int>(voices);
  const size_t before = sound.Reader().Errors().size();
  sound.ForEachObject("layers", Need::Required, [&](ContentObject& layer, size_t) {
    rs::audio::ToneLayer tone;
    if (ReadLayer(layer, tone)) recipe.layers.push_back(tone);
  });
  ok &= sound.Reader().Errors().size() == before;
  if (ok && recipe.layers.empty()) {
    sound.Reader().Error(sound.PathOf("layers"), "needs at least 1 layer");
    ok = false;
  }
  return ok;
}

}  // namespace

int LoadSounds(const std::filesystem::path& file, rs::audio::AudioSystem& audio) {
  ContentFile content(file, kSoundsFile);
  ContentObject sounds = content.Root().Object("sounds", Need::Required);
  int made = 0;
  sounds.ForEachMember([&](const std::string& name, const ContentReader::Json& json) {
    ContentObject sound(content.Reader(), json, sounds.PathOf(name));
    if (!sound.IsObject()) return;
    rs::audio::SoundRecipe recipe;
    rs::audio::SoundSettings settings;
    if (!ReadSound(sound, recipe, settings)) return;
    audio.Define(name, rs::audio::Synthesize(recipe, audio.SampleRate()), settings);
    ++made;
  });
  return made;
}

int LoadSounds(rs::audio::AudioSystem& audio) { return LoadSounds(ContentPath(kSoundsFile), audio); }

}  // namespace game
