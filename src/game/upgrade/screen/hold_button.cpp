/*
 * Turns pointer events into a hold whose state gates the per-frame event.
 */
#include "game/upgrade/screen/hold_button.h"

namespace game {

void HoldButton::OnPointerDown(const rs::ui::PointerEvent&) {
  _isPressing = true;
  OnDown.Raise();
}

void HoldButton::OnPointerUp(const rs::ui::PointerEvent&) { Release(); }

void HoldButton::Update() {
  if (_isPressing) OnPressing.Raise();
}

void HoldButton::OnDisable() {
  if (_isPressing) Release();
}

void HoldButton::Release() {
  // Cleared before the event, so a handler that hides the widget does not cause a second release
  // through OnDisable.
  _isPressing = false;
  OnRelease.Raise();
}

}  // namespace game
