/*
 * Runs a progress bubble: its alpha, position, opening, fill, percentage text and pointer.
 * UpdateProgress stores the newest progress and moves the fill to it; Show and ShowInstant both go
 * through Open, which restarts the bubble flat and empty and fills it to that stored value. The
 * percentage is read back from the fill image, so text and fill agree while a tween runs. Tweens
 * are keyed by the object they move (the root's transform or the fill image), and the old one is
 * killed before a new one starts.
 */
#include "game/upgrade/screen/progress_ui.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/tween/tween_system.h"

namespace game::UI::Upgrade {

namespace {
constexpr glm::vec3 kForward{0.0f, 0.0f, 1.0f};
constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
}  // namespace

rs::Transform* ProgressUI::progressVisualTransform() const {
  rs::ui::Image* fill = fillImage.Get();
  return fill ? &fill->GetTransform() : nullptr;
}

// Reads alpha alone, so it is true from Open on, even while the bubble waits out its delay still
// flat.
bool ProgressUI::isVisible() const {
  const rs::ui::CanvasGroup* group = canvasGroup.Get();
  return group && group->alpha != 0.0f;
}

// The cast cuts the fraction off, so a fill of 0.999 still reads "99 %".
std::string ProgressUI::PercentText(float fillAmount) {
  return std::to_string(static_cast<int>(fillAmount * 100.0f)) + " %";
}

void ProgressUI::WriteText() {
  rs::ui::Text* label = text.Get();
  const rs::ui::Image* fill = fillImage.Get();
  if (label && fill) label->SetText(PercentText(fill->fillAmount));
}

void ProgressUI::UpdateProgress(float progress, bool isInstant) {
  // Kept even when there is no fill image, because Open reads it as the target of the first fill.
  _currentProgress = progress;
  rs::ui::Image* fill = fillImage.Get();
  if (!fill) return;
  auto& tweens = GetWorld().System<rs::tween::TweenSystem>();
  // This also ends a first fill that Open has queued but not begun, so the new value does not wait
  // for fillDelay.
  tweens.KillTweensOf(*fill);
  if (isInstant) {
    fill->SetFillAmount(progress);
    WriteText();
    return;
  }
  // Speed-based, the last argument is a pace and not a time: from 0.2 to 0.7 at a fillSpeed of 0.5
  // takes one second.
  TweenFill(*fill, progress, fillSpeed).SetSpeedBased();
}

rs::tween::Tween ProgressUI::TweenFill(rs::ui::Image& fill, float end, float seconds) {
  rs::Ref<rs::ui::Image> image = &fill;
  return GetWorld()
      .System<rs::tween::TweenSystem>()
      .To(
          fill, [image] { return image ? image->fillAmount : 0.0f; },
          [image](float v) {
            if (image) image->SetFillAmount(v);
          },
          end, seconds)
      .SetUpdate(true)
      .OnUpdate([self = rs::Ref<ProgressUI>(this)] {
        if (self) self->WriteText();
      });
}

void ProgressUI::Hide() {
  if (rs::ui::CanvasGroup* group = canvasGroup.Get()) group->alpha = 0.0f;
  rs::SceneObject* root = progressRoot.Get();
  auto& tweens = GetWorld().System<rs::tween::TweenSystem>();
  // Stops an opening still waiting or running, whose OnStart would otherwise show the pointer.
  if (root) tweens.KillTweensOf(root->GetTransform());
}

void ProgressUI::SetPosition(const glm::vec3& position) {
  if (rs::SceneObject* root = progressRoot.Get()) root->GetTransform().SetLocalPosition(position);
  AimPointer(position);
}

// With up as zero, a target straight to the left (-x) gives 90, one to the right (+x) gives -90
// and one straight below 180.
float ProgressUI::PointerAngle(const glm::vec3& pointerPosition, const glm::vec3& target) {
  glm::vec3 d = target - pointerPosition;
  const float length = glm::length(d);
  // Points that nearly coincide give a zero vector instead of a division by zero, and the length
  // check below turns that into an angle of 0.
  d = length > 1e-5f ? d / length : glm::vec3(0.0f);
  d -= kForward * glm::dot(d, kForward);
  const float lengths = glm::length(kUp) * glm::length(d);
  if (lengths < 1e-15f) return 0.0f;
  // Rounding can push the cosine just past 1, where acos returns NaN.
  const float unsigned_ = glm::degrees(std::acos(std::clamp(glm::dot(kUp, d) / lengths, -1.0f, 1.0f)));
  return glm::dot(glm::cross(kUp, d), kForward) >= 0.0f ? unsigned_ : -unsigned_;
}

void ProgressUI::AimPointer(const glm::vec3& position) {
  rs::SceneObject* arrow = pointer.Get();
  if (!arrow) return;
  rs::Transform& t = arrow->GetTransform();
  t.SetRotation(glm::angleAxis(glm::radians(PointerAngle(t.LocalPosition(), position)), kForward));
}

void ProgressUI::ShowInstant(const glm::vec3& position) { Open(position, 0.0f, 0.0f); }

void ProgressUI::Show(const glm::vec3& position) { Open(position, openDelay, fillDelay); }

// Collapsed flat, the bubble grows open (its pointer appears as it starts) and then fills from
// empty to the progress it was last given.
void ProgressUI::Open(const glm::vec3& position, float openDelay, float fillDelay) {
  if (rs::ui::CanvasGroup* group = canvasGroup.Get()) group->alpha = 1.0f;
  auto& tweens = GetWorld().System<rs::tween::TweenSystem>();
  rs::SceneObject* root = progressRoot.Get();
  rs::ui::Image* fill = fillImage.Get();
  // Both kills come before the resets below, or a tween from an earlier opening could overwrite
  // them.
  if (root) tweens.KillTweensOf(root->GetTransform());
  if (fill) tweens.KillTweensOf(*fill);
  if (root) root->GetTransform().SetLocalPosition(position);
  if (fill) fill->SetFillAmount(0.0f);
  if (rs::SceneObject* arrow = pointer.Get()) arrow->SetActive(false);
  if (!root) return;
  root->GetTransform().SetLocalScale({1.0f, 0.0f, 1.0f});
  tweens.ScaleY(root->GetTransform(), 1.0f, openSeconds)
      .SetDelay(openDelay)
      .SetUpdate(true)
      .OnStart([self = rs::Ref<ProgressUI>(this), position] {
        if (!self) return;
        if (rs::SceneObject* arrow = self->pointer.Get()) arrow->SetActive(true);
        self->AimPointer(position);
      });
  // Both delays count from this call; the fill does not wait for the opening to finish.
  if (fill) TweenFill(*fill, _currentProgress, fillSeconds).SetDelay(fillDelay);
}

}  // namespace game::UI::Upgrade
