/*
 * Supplies the sound switch with a function that reads the stored state, one that hands a state to
 * the audio system, and the sound of a press.
 */
#include "game/content/preferences/sound_preference.h"

#include "game/content/sound/sound_names.h"
#include "platform/audio/audio_system.h"
#include "platform/core/world.h"
#include "platform/prefs/preference_store.h"

namespace game {

namespace {

bool SoundOn() { return rs::PreferenceStore::Shared().GetInt(kSoundKey, 1) != 0; }

void ApplySound(rs::World& world, bool on) { world.System<rs::audio::AudioSystem>().SetSoundEnabled(on); }

}  // namespace

const PreferenceSwitch kSoundSwitch{kSoundKey, &SoundOn, &ApplySound, sound::kUiPress};

}  // namespace game
