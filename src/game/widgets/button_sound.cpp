/*
 * Looks the button up once at creation and keeps it in a Ref that is tested again before
 * unsubscribing, so an object without a button just stays silent.
 */
#include "game/widgets/button_sound.h"

#include "game/content/sound/play_sound.h"
#include "game/content/sound/sound_names.h"

namespace game {

void ButtonSound::OnCreate() {
  _button = Object().GetComponent<rs::ui::Button>();
  if (rs::ui::Button* button = _button.Get()) button->onClick.Subscribe(this, &ButtonSound::OnClick);
}

void ButtonSound::OnDestroy() {
  if (rs::ui::Button* button = _button.Get()) button->onClick.Unsubscribe(this, &ButtonSound::OnClick);
}

void ButtonSound::OnClick() { PlaySound(GetWorld(), sound::kUiPress); }

}  // namespace game
