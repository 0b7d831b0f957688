/*
 * Keeps no copy of the setting: the stored preference is read on each enable and each click, so
 * the icons follow it even if it changed elsewhere while the button was disabled.
 */
#include "game/hud/panels/sound_button.h"

#include "game/content/preferences/sound_preference.h"
#include "game/content/sound/play_sound.h"
#include "game/content/sound/sound_names.h"

namespace game {

void SoundButton::OnEnable() {
  ApplySoundPreference(GetWorld());
  Show(SoundPreference());
}

void SoundButton::OnClick() {
  const bool on = !SoundPreference();
  SetSoundPreference(GetWorld(), on);
  Show(on);
  PlaySound(GetWorld(), sound::kUiPress);  // heard only when the press turned sound on
}

void SoundButton::Show(bool on) {
  if (rs::SceneObject* active = activeRoot.Get()) active->SetActive(on);
  if (rs::SceneObject* disabled = disabledRoot.Get()) disabled->SetActive(!on);
}

}  // namespace game
