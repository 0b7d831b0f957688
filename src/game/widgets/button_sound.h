#pragma once
// Clicks the UI press sound whenever the button on the same object is clicked.
#include "platform/core/ref.h"
#include "platform/core/scene_object.h"
#include "platform/ui/button.h"

namespace game {

class ButtonSound : public rs::Component {
 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnClick();

  rs::Ref<rs::ui::Button> _button;
};

}  // namespace game
