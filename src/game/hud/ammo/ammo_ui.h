#pragma once
// One ammunition icon: a bullet or a rocket, active or spent. Pool icons also play the flight
// of a spent round: flicked sideways, tumbling four turns and fading out, then switched off.
#include "platform/core/ref.h"
#include "platform/core/scene_object.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_image.h"

namespace game {

class AmmoUI : public rs::Component {
 public:
  rs::Ref<rs::ui::Image> image;
  rs::ui::Sprite activeBullet;
  rs::ui::Sprite spentBullet;
  rs::ui::Sprite activeRocket;
  rs::ui::Sprite spentRocket;
  bool isRocket = false;

  bool isSpent() const { return _isSpent; }

  void ActiveBullet();
  void SpentBullet();
  void SwitchBullet();
  void SwitchRocket();
  void KillCurrentAnimation();
  void DoSpendFlipAndAutoDisable();

 private:
  void ShowMatchingSprite();

  bool _isSpent = false;
};

}  // namespace game
