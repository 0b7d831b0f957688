/*
 * Moves one slot between its collapsed and expanded states by sliding the level icons between the
 * face and the places they held at creation. OnCreate records those places; expanding slides the
 * icons back to them, and the bubble is positioned from the same list. SetActiveOption picks the
 * entry the bubble uses, so until an index in range is set the bubble has nowhere to open. Child
 * widgets are held by Ref and tested before use, so a slot with a widget missing still runs the
 * rest.
 */
#include "game/upgrade/screen/upgrade_slot_ui.h"

#include <string>

#include "game/upgrade/screen/hold_button.h"
#include "game/upgrade/screen/progress_ui.h"
#include "game/upgrade/screen/upgrade_icon.h"
#include "game/upgrade/screen/upgrade_root_ui.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/tween/tween_system.h"

namespace game::UI::Upgrade {

// The icons must already be in upgradeIcons and at their expanded places here, because
// CollapseInstant then moves them onto the face. A null icon still adds a zero entry, which keeps
// both lists on the same index.
void UpgradeSlotUI::OnCreate() {
  _activeOption = -1;
  _upgradeIconsStartPosition.clear();
  for (const rs::Ref<UpgradeIcon>& icon : upgradeIcons)
    _upgradeIconsStartPosition.push_back(icon ? icon->GetTransform().LocalPosition() : glm::vec3(0.0f));
  CollapseInstant();
}

rs::Transform* UpgradeSlotUI::progressRoot() const {
  const ProgressUI* bubble = progressUI.Get();
  return bubble ? bubble->progressVisualTransform() : nullptr;
}

// The comparison is strict: after an Expand at 10.0 s with a wait of 0.5 s, this turns true only
// once the real clock is past 10.5.
bool UpgradeSlotUI::canBeInteracted() const { return GetWorld().GetClock().RealTime() > _nextValidInteractTime; }

// With fewer sprites than icons, the icons left over keep the sprite they had.
void UpgradeSlotUI::SetUpgradeIcon(const std::vector<rs::ui::Sprite>& sprites) {
  if (UpgradeRootUI* face = upgradeRootUI.Get()) face->SetSprites(sprites);
  if (sprites.size() > upgradeIcons.size())
    rs::log::Error("Upgrade slot \"{}\" has {} level icons for {} sprites; the last are not shown", Object().Name(),
                   upgradeIcons.size(), sprites.size());
  for (size_t i = 0; i < sprites.size() && i < upgradeIcons.size(); ++i)
    if (UpgradeIcon* icon = upgradeIcons[i].Get()) icon->SetIcon(sprites[i]);
}

void UpgradeSlotUI::SetAlpha(float alpha) {
  if (rs::ui::CanvasGroup* group = canvasGroup.Get()) group->alpha = alpha;
}

// Only the bubble takes isInstant; the price label and the face are simply handed the new values.
void UpgradeSlotUI::SetCurrentProgress(float progress, int remaining, bool isInstant) {
  if (rs::ui::Text* label = remainingPrice.Get()) label->SetText(std::to_string(remaining));
  if (ProgressUI* bubble = progressUI.Get()) bubble->UpdateProgress(progress, isInstant);
  if (UpgradeRootUI* face = upgradeRootUI.Get()) face->SetSubProgress(progress);
}

void UpgradeSlotUI::ShowAffordable(bool affordable) {
  if (rs::ui::Text* label = remainingPrice.Get()) label->color = affordable ? affordablePriceColor : dearPriceColor;
}

void UpgradeSlotUI::HideCurrentProgress() {
  if (ProgressUI* bubble = progressUI.Get()) bubble->Hide();
}

// With three icons, index 1 marks icon 0 active, icon 1 current and icon 2 locked. Index 3 marks
// all three active with none current, and -1 locks them all.
void UpgradeSlotUI::SetActiveOption(int index) {
  _activeOption = index;
  if (UpgradeRootUI* face = upgradeRootUI.Get()) face->SetProgress(index);
  for (size_t i = 0; i < upgradeIcons.size(); ++i) {
    UpgradeIcon* icon = upgradeIcons[i].Get();
    if (!icon) continue;
    const int level = static_cast<int>(i);
    if (level < index)
      icon->SetVisualActive();
    else if (level == index)
      icon->SetVisualCurrent();
    else
      icon->SetVisualLocked();
  }
  UpdateProgressPosition();
}

// Reads the recorded place, not the icon's transform, which may be on the face or in mid-slide. An
// index equal to the icon count, as when no level is left, gives nullopt.
std::optional<glm::vec3> UpgradeSlotUI::ActiveOptionPosition() const {
  if (_activeOption < 0 || _activeOption >= static_cast<int>(_upgradeIconsStartPosition.size())) return std::nullopt;
  return _upgradeIconsStartPosition[static_cast<size_t>(_activeOption)];
}

void UpgradeSlotUI::UpdateProgressPosition() {
  ProgressUI* bubble = progressUI.Get();
  if (std::optional<glm::vec3> at = ActiveOptionPosition(); bubble && at) bubble->SetPosition(*at);
}

glm::vec3 UpgradeSlotUI::FacePosition() const {
  const UpgradeRootUI* face = upgradeRootUI.Get();
  return face ? face->GetTransform().LocalPosition() : glm::vec3(0.0f);
}

// Leaves _isExpanded alone, because Expand calls this after setting the flag.
void UpgradeSlotUI::CollapseInstant() {
  if (UpgradeRootUI* face = upgradeRootUI.Get()) face->Show();
  HideCurrentProgress();
  const glm::vec3 face = FacePosition();
  auto& tweens = GetWorld().System<rs::tween::TweenSystem>();
  for (const rs::Ref<UpgradeIcon>& icon : upgradeIcons) {
    if (!icon) continue;
    // A collapse still sliding would hide the icon when it ends, under a new expansion.
    tweens.KillTweensOf(icon->GetTransform());
    icon->GetTransform().SetLocalPosition(face);
    icon->Object().SetActive(false);
  }
}

// The icons stay active while they slide and go inactive only when their own tween completes.
// Older tweens are killed first, so an opening slide cannot pull against this one.
void UpgradeSlotUI::Collapse() {
  _isExpanded = false;
  if (UpgradeRootUI* face = upgradeRootUI.Get()) face->Show();
  HideCurrentProgress();
  auto& tweens = GetWorld().System<rs::tween::TweenSystem>();
  const glm::vec3 face = FacePosition();
  for (const rs::Ref<UpgradeIcon>& ref : upgradeIcons) {
    UpgradeIcon* icon = ref.Get();
    if (!icon) continue;
    rs::Transform& t = icon->GetTransform();
    tweens.KillTweensOf(t);
    // The callback holds a Ref because the slot may be destroyed before the slide ends.
    rs::Ref<rs::SceneObject> object = &icon->Object();
    tweens.MoveLocal(t, face, slideSeconds).SetUpdate(true).OnComplete([object] {
      if (rs::SceneObject* o = object.Get()) o->SetActive(false);
    });
  }
}

void UpgradeSlotUI::Expand() {
  _isExpanded = true;
  _nextValidInteractTime = GetWorld().GetClock().RealTime() + expandWaitSeconds;
  // Puts the icons at the face as the slide's starting point. It also shows the face, so the face
  // can be hidden only after this call.
  CollapseInstant();
  if (UpgradeRootUI* face = upgradeRootUI.Get()) face->Hide();
  auto& tweens = GetWorld().System<rs::tween::TweenSystem>();
  for (size_t i = 0; i < upgradeIcons.size(); ++i) {
    UpgradeIcon* icon = upgradeIcons[i].Get();
    if (!icon) continue;
    icon->Object().SetActive(true);
    // The index is not range-checked, so upgradeIcons must not grow after OnCreate.
    tweens.MoveLocal(icon->GetTransform(), _upgradeIconsStartPosition[i], slideSeconds).SetUpdate(true);
  }
  ProgressUI* bubble = progressUI.Get();
  if (std::optional<glm::vec3> at = ActiveOptionPosition(); bubble && at) bubble->Show(*at);
}

}  // namespace game::UI::Upgrade
