/*
 * Applies the stored haptics preference to the two roots and the haptics system. Enabling,
 * starting and clicking all end in Show; a click stores the flipped value first.
 */
#include "game/ui/upgrade/haptic_button.h"

#include "game/scope/level_lifetime_scope.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/haptics/haptics.h"
#include "platform/prefs/preference_store.h"

namespace game {

void HapticButton::Start() { Show(LevelLifetimeScope::HapticsPreference()); }
void HapticButton::OnEnable() { Show(LevelLifetimeScope::HapticsPreference()); }

// Stored as 0 or 1 whatever was there before.
void HapticButton::OnClick() {
  const bool on = !LevelLifetimeScope::HapticsPreference();
  rs::PreferenceStore::Shared().SetInt(LevelLifetimeScope::kHapticsKey, on ? 1 : 0);
  Show(on);
}

void HapticButton::Show(bool on) {
  // A root not yet assigned is skipped, and the haptics system still gets its state.
  if (rs::SceneObject* root = activeRoot.Get()) root->SetActive(on);
  if (rs::SceneObject* root = disabledRoot.Get()) root->SetActive(!on);
  GetWorld().System<rs::Haptics>().SetHapticsEnabled(on);
}

}  // namespace game
