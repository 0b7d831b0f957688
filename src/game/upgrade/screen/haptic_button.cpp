#include "game/upgrade/screen/haptic_button.h"

#include "game/composition/level_lifetime_scope.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/haptics/haptics.h"
#include "platform/prefs/preference_store.h"

namespace game {

void HapticButton::OnEnable() {
  Show(rs::PreferenceStore::Shared().GetInt(LevelLifetimeScope::kHapticsKey, 0) != 0);
}

void HapticButton::OnClick() {
  rs::PreferenceStore& preferences = rs::PreferenceStore::Shared();
  const int32_t value = 1 - preferences.GetInt(LevelLifetimeScope::kHapticsKey, 0);
  preferences.SetInt(LevelLifetimeScope::kHapticsKey, value);
  Show(value != 0);
}

void HapticButton::Show(bool on) {
  if (rs::SceneObject* root = activeRoot.Get()) root->SetActive(on);
  if (rs::SceneObject* root = disabledRoot.Get()) root->SetActive(!on);
  GetWorld().System<rs::Haptics>().SetHapticsEnabled(on);
}

}  // namespace game
