/*
 * Shows the haptic preference and flips it on a click; both paths end in Show, so the two icons
 * and the haptics system are given the same value.
 */
#include "game/upgrade/screen/haptic_button.h"

#include "game/content/preferences/haptic_preference.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/haptics/haptics.h"

namespace game {

void HapticButton::OnEnable() {
  Show(HapticPreference());
}

void HapticButton::OnClick() {
  Show(ToggleHapticPreference());
}

void HapticButton::Show(bool on) {
  if (rs::SceneObject* root = activeRoot.Get()) root->SetActive(on);
  if (rs::SceneObject* root = disabledRoot.Get()) root->SetActive(!on);
  GetWorld().System<rs::Haptics>().SetHapticsEnabled(on);
}

}  // namespace game
