/*
 * Adds up real time and changes the image's sprite whenever one sprite's share of the pass is
 * over. PlayOnce rewinds and arms a single pass, which Update ends on the last sprite by calling
 * the listener and then deactivating the object.
 */
#include "game/upgrade/screen/ui_sprites_animation.h"

#include "platform/core/scene_object.h"
#include "platform/core/world.h"

namespace game {

void UISpritesAnimation::OnCreate() { image = Object().GetComponent<rs::ui::Image>(); }

void UISpritesAnimation::ResetAnimation() {
  index = 0;
  timer = 0.0f;
  if (!image) image = Object().GetComponent<rs::ui::Image>();
  Show(0);
}

void UISpritesAnimation::PlayOnce(std::function<void()> onComplete) {
  ResetAnimation();
  _onCompleteListener = std::move(onComplete);
  _isPlayOnce = true;
}

// At most one step a frame; what a frame runs over the period is dropped.
void UISpritesAnimation::Update() {
  if ((!autoPlay && !_isPlayOnce) || sprites.empty()) return;
  timer += GetWorld().GetClock().RealDeltaTime();
  // Four sprites over 0.4 s step every 0.1 s: the first step shows sprite 0 again, and the fourth
  // shows sprite 3 and ends a single pass.
  if (timer < duration / static_cast<float>(sprites.size())) return;
  timer = 0.0f;
  Show(index);
  if (_isPlayOnce && index >= static_cast<int>(sprites.size()) - 1) {
    if (_onCompleteListener) _onCompleteListener();
    Object().SetActive(false);
    _isPlayOnce = false;
  }
  index = (index + 1) % static_cast<int>(sprites.size());
}

void UISpritesAnimation::Show(int frame) {
  rs::ui::Image* target = image.Get();
  if (!target || frame < 0 || frame >= static_cast<int>(sprites.size())) return;
  target->sprite = sprites[static_cast<size_t>(frame)];
}

}  // namespace game
