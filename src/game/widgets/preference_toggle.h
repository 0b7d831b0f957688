#pragma once
// A preference switch: shows `activeRoot` while its preference is on and `disabledRoot` while it is
// off, and flips and applies the preference when pressed. The HUD's sound switch and the upgrade
// screen's haptics switch are this, configured with their preference.
#include "game/content/preferences/preference_switch.h"
#include "platform/core/ref.h"
#include "platform/core/scene_object.h"

namespace game {

class PreferenceToggle : public rs::Component {
 public:
  explicit PreferenceToggle(const PreferenceSwitch& preference) : _preference(preference) {}

  rs::Ref<rs::SceneObject> activeRoot;
  rs::Ref<rs::SceneObject> disabledRoot;

  void OnClick();

 protected:
  // Applies the stored state, so the switch and the game agree from the start.
  void OnEnable() override;
  // Shows it again once the switch has its icons (it may be enabled before they are set).
  void Start() override;

 private:
  void Show(bool on);

  const PreferenceSwitch& _preference;
};

}  // namespace game
