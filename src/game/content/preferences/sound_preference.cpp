#include "game/content/preferences/sound_preference.h"

#include "platform/audio/audio_system.h"
#include "platform/core/world.h"
#include "platform/prefs/preference_store.h"

namespace game {

bool SoundPreference() { return rs::PreferenceStore::Shared().GetInt(kSoundKey, 1) != 0; }

void SetSoundPreference(rs::World& world, bool on) {
  rs::PreferenceStore::Shared().SetInt(kSoundKey, on ? 1 : 0);
  world.System<rs::audio::AudioSystem>().SetSoundEnabled(on);
}

void ApplySoundPreference(rs::World& world) {
  world.System<rs::audio::AudioSystem>().SetSoundEnabled(SoundPreference());
}

}  // namespace game
