#pragma once
// The haptics toggle: shows whether haptics are on and flips the player's setting (kept in the
// preferences under the key the level scope reads at start).
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace game {

class HapticButton : public rs::Component {
 public:
  rs::Ref<rs::SceneObject> activeRoot;    // shown while haptics are on
  rs::Ref<rs::SceneObject> disabledRoot;  // shown while they are off

  void OnClick();

 protected:
  // Again at the start: the scene gives the button its roots after it was first enabled.
  void Start() override;
  void OnEnable() override;

 private:
  void Show(bool on);
};

}  // namespace game
