#include "game/content/preferences/sound_preference.h"

#include "game/content/sound/sound_names.h"
#include "platform/audio/audio_system.h"
#include "platform/core/world.h"
#include "platform/prefs/preference_store.h"

namespace game {

namespace {

bool FlipSound() {
  const bool on = !SoundPreference();
  rs::PreferenceStore::Shared().SetInt(kSoundKey, on ? 1 : 0);
  return on;
}

void ApplySound(rs::World& world, bool on) { world.System<rs::audio::AudioSystem>().SetSoundEnabled(on); }

}  // namespace

const PreferenceSwitch kSoundSwitch{&SoundPreference, &FlipSound, &ApplySound, sound::kUiPress};

bool SoundPreference() { return rs::PreferenceStore::Shared().GetInt(kSoundKey, 1) != 0; }

void ApplySoundPreference(rs::World& world) { ApplySound(world, SoundPreference()); }

}  // namespace game
