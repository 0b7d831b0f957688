#include "game/widgets/preference_toggle.h"

#include "game/content/sound/play_sound.h"

namespace game {

void PreferenceToggle::OnEnable() {
  const bool on = _preference.isOn();
  _preference.apply(GetWorld(), on);
  Show(on);
}

void PreferenceToggle::Start() { Show(_preference.isOn()); }

void PreferenceToggle::OnClick() {
  const bool on = _preference.Flip();
  _preference.apply(GetWorld(), on);
  Show(on);
  // After the state is in effect: a press that turned the sound on is heard, one that turned it
  // off is not.
  if (!_preference.pressSound.empty()) PlaySound(GetWorld(), _preference.pressSound);
}

void PreferenceToggle::Show(bool on) {
  if (rs::SceneObject* active = activeRoot.Get()) active->SetActive(on);
  if (rs::SceneObject* disabled = disabledRoot.Get()) disabled->SetActive(!on);
}

}  // namespace game
