/*
 * Opens and closes the progress bubble of the evolve slot and keeps the time from which a hold may
 * start paying. Expand sets that time on the real clock and canBeInteracted compares against it.
 * Without a bubble the visual calls do nothing, but the state and the timing still work.
 */
#include "game/upgrade/screen/evolve_slot_ui.h"

#include "game/upgrade/screen/progress_ui.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"

namespace game::UI::Upgrade {

void EvolveSlotUI::OnCreate() {
  if (ProgressUI* bubble = progressUI.Get()) {
    bubble->Hide();
    bubble->SetPosition(GetTransform().LocalPosition());
  }
}

rs::Transform* EvolveSlotUI::progressRoot() const {
  const ProgressUI* bubble = progressUI.Get();
  return bubble ? bubble->progressVisualTransform() : nullptr;
}

bool EvolveSlotUI::canBeInteracted() const { return GetWorld().GetClock().RealTime() > _nextValidInteractTime; }

void EvolveSlotUI::SetCurrentProgress(float progress, bool isInstant) {
  if (ProgressUI* bubble = progressUI.Get()) bubble->UpdateProgress(progress, isInstant);
}

void EvolveSlotUI::HideCurrentProgress() {
  if (ProgressUI* bubble = progressUI.Get()) bubble->Hide();
}

void EvolveSlotUI::Collapse() {
  _isExpanded = false;
  HideCurrentProgress();
}

void EvolveSlotUI::Expand() {
  _isExpanded = true;
  // With a wait of 0.125, a press at 10 s lets money flow once the clock is past 10.125.
  _nextValidInteractTime = GetWorld().GetClock().RealTime() + expandWaitSeconds;
  HideCurrentProgress();
  if (ProgressUI* bubble = progressUI.Get()) bubble->ShowInstant(GetTransform().LocalPosition());
}

}  // namespace game::UI::Upgrade
