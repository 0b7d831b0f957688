/*
 * Each setter pairs a state with the sprite it shows and hands both to Show, which compares
 * against the stored state before overwriting it. A new marker already counts as disabled, so a
 * first SetDisabled sets the face without a punch.
 */
#include "game/hud/level_progress/progress_ui.h"

#include "platform/core/world.h"
#include "platform/tween/tween_system.h"

namespace game::UI::LevelProgress {

void ProgressUI::SetCurrent() { Show(kCurrent, backgroundSprite); }
void ProgressUI::SetDisabled() { Show(kDisabled, backgroundSprite); }
void ProgressUI::SetCompleted() { Show(kCompleted, completedSprite); }

// Only the current level is highlighted.
void ProgressUI::Show(int32_t state, const rs::ui::Sprite& face) {
  if (_lastState != state) {
    auto& tweens = GetWorld().System<rs::tween::TweenSystem>();
    // Ends a punch still running, so quick state changes don't stack scale tweens on one
    // transform.
    tweens.KillTweensOf(GetTransform());
    tweens.PunchScale(GetTransform(), glm::vec3(0.25f), 0.35f, 0, 0.0f);
  }
  _lastState = state;
  if (rs::ui::Image* faceImage = image.Get()) faceImage->sprite = face;
  if (rs::SceneObject* highlight = currentObject.Get()) highlight->SetActive(state == kCurrent);
}

}  // namespace game::UI::LevelProgress
