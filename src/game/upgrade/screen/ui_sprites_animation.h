#pragma once
// A flip-book on a UI image: steps through its sprites on the real clock, one pass every
// `duration` seconds, looping while autoPlay is set, or once (PlayOnce) with a callback at the
// end, after which its object hides itself.
#include <functional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_image.h"

namespace game {

class UISpritesAnimation : public rs::Component {
 public:
  float duration = 0.4f;
  std::vector<rs::ui::Sprite> sprites;
  rs::Ref<rs::ui::Image> image;
  int index = 0;
  float timer = 0.0f;
  bool autoPlay = false;

  void ResetAnimation();
  void DoNotPlayOnce() { _isPlayOnce = false; }
  void PlayOnce(std::function<void()> onComplete);

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  void Show(int frame);

  bool _isPlayOnce = false;
  std::function<void()> _onCompleteListener;
};

}  // namespace game
