#pragma once
// A slot's collapsed face: the icon of the level being paid (a tick once every level is
// bought), one marker per bought level, and a round fill of what is paid towards the next.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_image.h"

namespace game::UI::Upgrade {

class UpgradeRootUI : public rs::Component {
 public:
  float fadeSeconds = 0.0f;  // real seconds of a fade in or out (upgrade_screen.json)

  rs::Ref<rs::ui::CanvasGroup> canvasGroup;
  std::vector<rs::Ref<rs::SceneObject>> progressIndex;
  rs::Ref<rs::SceneObject> tick;
  rs::Ref<rs::ui::Image> roundFill;
  rs::Ref<rs::ui::Image> icon;

  void SetSubProgress(float subProgress);
  void SetProgress(int progress);
  void SetSprites(std::vector<rs::ui::Sprite> sprites) { _spriteList = std::move(sprites); }
  void Show() { FadeTo(1.0f); }
  void Hide() { FadeTo(0.0f); }

 private:
  void FadeTo(float alpha);

  std::vector<rs::ui::Sprite> _spriteList;
};

}  // namespace game::UI::Upgrade
