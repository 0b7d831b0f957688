#pragma once
// The settings toggle that turns the game's sound on and off and stores the choice; it shows
// `activeRoot` while sound is on and `disabledRoot` while it is off.
#include "platform/core/ref.h"
#include "platform/core/scene_object.h"

namespace game {

class SoundButton : public rs::Component {
 public:
  rs::Ref<rs::SceneObject> activeRoot;
  rs::Ref<rs::SceneObject> disabledRoot;

  void OnClick();

 protected:
  void OnEnable() override;

 private:
  void Show(bool on);
};

}  // namespace game
