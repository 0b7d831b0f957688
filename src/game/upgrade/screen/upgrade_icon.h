#pragma once
// One level of a part in a held slot's row: its icon with a locked, current or bought look
// (exactly one of the three shows).
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_image.h"

namespace game::UI::Upgrade {

class UpgradeIcon : public rs::Component {
 public:
  rs::Ref<rs::ui::Image> icon;
  rs::Ref<rs::SceneObject> locked;
  rs::Ref<rs::SceneObject> current;
  rs::Ref<rs::SceneObject> active;

  void SetIcon(const rs::ui::Sprite& sprite);
  void SetVisualLocked() { Show(Look::Locked); }
  void SetVisualCurrent() { Show(Look::Current); }
  void SetVisualActive() { Show(Look::Active); }

 private:
  enum class Look { Locked, Current, Active };  // not yet affordable, being paid, bought
  void Show(Look look);
};

}  // namespace game::UI::Upgrade
