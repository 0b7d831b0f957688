/*
 * Runs the evolve lesson as a chain of coroutines. Start checks the pieces and subscribes; the
 * first evolve stage to start launches a routine that waits out a reload, then walks through the
 * button, the slot, the animation and closing the screen. The steps for button and screen come
 * from TutorialLesson, and the upgrade signal ends the wait at the slot through
 * _hasWeaponUpgraded.
 */
#include "game/tutorial/show_evolve_tutorial.h"

#include "game/content/signals/game_signals.h"
#include "game/flow/levels/level_root.h"
#include "game/flow/stages/evolve_stage.h"
#include "game/upgrade/screen/evolve_slot_ui.h"
#include "game/upgrade/screen/hold_button.h"
#include "game/upgrade/screen/weapon_upgrade_panel.h"
#include "game/world/player/player_gun_controller.h"
#include "game/world/weapon/weapon_root.h"
#include "platform/core/world.h"
#include "platform/di/container.h"

namespace game {

void ShowEvolveTutorial::Inject(rs::di::Resolver& resolver) {
  TutorialLesson::Inject(resolver);
  _gameSignals = resolver.ResolveRef<GameSignals>();
  _playerGunController = resolver.Resolve<PlayerGunController>();
}

void ShowEvolveTutorial::Start() {
  GameSignals* signals = _gameSignals.Get();
  if (!signals || !PiecesPresent("evolveTutorial")) {
    GetWorld().Destroy(Object());
    return;
  }
  signals->OnPlayerWeaponUpgraded.Subscribe(this, &ShowEvolveTutorial::OnPlayerWeaponUpgraded);
  signals->OnStageStarted.Subscribe(this, &ShowEvolveTutorial::OnStageStarted);
  // Start can give up before it subscribes, and OnDestroy runs then too; the flag keeps it from
  // unsubscribing handlers that were not added.
  _subscribed = true;
  HideButtonOnStart();
}

void ShowEvolveTutorial::OnDestroy() {
  TutorialLesson::OnDestroy();
  GameSignals* signals = _gameSignals.Get();
  if (!signals || !_subscribed) return;
  signals->OnPlayerWeaponUpgraded.Unsubscribe(this, &ShowEvolveTutorial::OnPlayerWeaponUpgraded);
  signals->OnStageStarted.Unsubscribe(this, &ShowEvolveTutorial::OnStageStarted);
}

const EvolveStage* ShowEvolveTutorial::CurrentEvolveStage() const {
  const LevelRoot* root = _levelRoot.Get();
  BaseStage* stage = root ? root->GetStage(root->currentStageIndex) : nullptr;
  return stage ? stage->As<EvolveStage>() : nullptr;
}

// A missing level root or a stage of another kind also counts as evolved, so nothing goes on
// waiting for an evolve that cannot come.
bool ShowEvolveTutorial::HasEvolved() const {
  const EvolveStage* evolve = CurrentEvolveStage();
  return !evolve || evolve->hasPlayerWeaponChanged();
}

bool ShowEvolveTutorial::ScreenReady() const {
  const WeaponUpgradePanel* panel = upgradePanel.Get();
  return ScreenOpen() && (HasEvolved() || (panel && panel->isEvolveMode()));
}

void ShowEvolveTutorial::OnStageStarted(const StageEntities*) {
  // _started is set only for an evolve stage, so earlier stages of other kinds do not use up the
  // one lesson.
  if (_started || !CurrentEvolveStage()) return;
  _started = true;
  StartLesson(WaitForEndOfReload());
}

rs::Routine ShowEvolveTutorial::WaitForEndOfReload() {
  // Lives in this outer routine's frame, so the lesson counts as running through the reload wait
  // and all of TutorialRoutine, and is uncounted however the frame ends.
  const Running running(*this);
  co_await rs::WaitUntil([this] {
    const PlayerGunController* gun = _playerGunController.Get();
    const WeaponRoot* weapon = gun ? gun->currentWeapon.Get() : nullptr;
    // No gun or no weapon ends the wait as well, since there is no reload to wait for.
    return !weapon || !weapon->isReloading();
  });
  co_await TutorialRoutine();
}

rs::Routine ShowEvolveTutorial::TutorialRoutine() {
  co_await ShowButtonSteps();
  // The screen runs at a tenth of the game's speed, so a quick player may have evolved already.
  if (HasEvolved()) {
    GetWorld().Destroy(Object());
    co_return;
  }
  // Nothing is frozen or blocked before OpenPanelSteps, so leaving here has nothing to give back.
  if (!CanStillComplete()) co_return;
  co_await OpenPanelSteps();
  co_await EvolveSlotRoutine();
  SetHandActive(false);
  // Counted in real time because the game is still frozen until EndLesson.
  co_await rs::WaitRealSeconds(kEvolveAnimationSeconds);
  co_await ClosePanelSteps();
  EndLesson();
  GetWorld().Destroy(Object());
}

rs::Routine ShowEvolveTutorial::EvolveSlotRoutine() {
  StartPulse(kSlotPunch, kSlotPulseSeconds);
  SetHandActive(true);
  WeaponUpgradePanel* panel = upgradePanel.Get();
  UI::Upgrade::EvolveSlotUI* slot = panel ? panel->GetEvolveSlot() : nullptr;
  if (slot) {
    rs::Transform& t = slot->GetTransform();
    // Points at the slot's first child when it has one, otherwise at the slot itself.
    PointAt(*slot, t.Children().empty() ? t : *t.GetChild(0), Gesture::Hold);
    _holdVisibilityRoutine = StartRoutine(ShowArrowHoldVisibilityRoutine(slot->holdButton, HandAtEnd::Hidden));
    // Also ends when the panel is gone, as the upgrade could then no longer be made.
    // OpenPanelSteps cleared the flag, so only an upgrade made since then counts.
    co_await rs::WaitUntil([this] { return _hasWeaponUpgraded || !upgradePanel; });
  }
  StopHoldVisibility();
  SetHandActive(false);
}

}  // namespace game
