/*
 * Draws a slot's face from the count of bought levels (markers, icon, tick) and the paid fraction
 * (round fill), and fades it. SetSprites belongs before SetProgress, which alone picks the icon's
 * sprite.
 */
#include "game/upgrade/screen/upgrade_root_ui.h"

#include <algorithm>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/tween/tween_system.h"

namespace game::UI::Upgrade {

void UpgradeRootUI::SetSubProgress(float subProgress) {
  if (rs::ui::Image* fill = roundFill.Get()) fill->SetFillAmount(subProgress);
}

// With three markers, progress 1 lights the first and picks sprite 1, while 3 lights them all and
// swaps the icon for the tick.
void UpgradeRootUI::SetProgress(int progress) {
  const int markers = static_cast<int>(progressIndex.size());
  for (int i = 0; i < markers; ++i)
    if (rs::SceneObject* marker = progressIndex[static_cast<size_t>(i)].Get()) marker->SetActive(i < progress);
  rs::ui::Image* image = icon.Get();
  // The clamp keeps the index valid at full progress, which is one past the end when there is one
  // sprite per level.
  if (image && !_spriteList.empty())
    image->sprite = _spriteList[static_cast<size_t>(std::clamp(progress, 0, static_cast<int>(_spriteList.size()) - 1))];
  const bool complete = progress == markers;
  if (image) image->Object().SetActive(!complete);
  if (rs::SceneObject* t = tick.Get()) t->SetActive(complete);
}

void UpgradeRootUI::FadeTo(float alpha) {
  rs::ui::CanvasGroup* group = canvasGroup.Get();
  if (!group) return;
  auto& tweens = GetWorld().System<rs::tween::TweenSystem>();
  // A fade still running would go on writing alpha against the new one.
  tweens.KillTweensOf(*group);
  rs::Ref<rs::ui::CanvasGroup> target = group;
  tweens
      .To(
          *group, [target] { return target ? target->alpha : 0.0f; },
          [target](float v) {
            if (target) target->alpha = v;
          },
          alpha, fadeSeconds)
      .SetUpdate(true);
}

}  // namespace game::UI::Upgrade
