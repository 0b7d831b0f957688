/*
 * Follows the weapon upgrade screen through signals and turns what it hears into two flags, which
 * a polling routine checks in a fixed order before it reports success. The signals are connected
 * from activation until the stage is disabled or destroyed. The evolve-only mode can end sooner,
 * at the weapon change.
 */
#include "game/flow/stages/evolve_stage.h"

#include "game/content/signals/game_signals.h"
#include "game/upgrade/screen/weapon_upgrade_panel.h"
#include "platform/di/container.h"

namespace game {

void EvolveStage::Inject(rs::di::Resolver& resolver) {
  _gameSignals = resolver.ResolveRef<GameSignals>();
  // The panel is optional: asking first keeps a scene without one from resolving an unregistered
  // type.
  if (resolver.IsRegistered<WeaponUpgradePanel>()) _upgradePanel = resolver.ResolveRef<WeaponUpgradePanel>();
}

void EvolveStage::SetScreenMode(UpgradeScreenMode mode) {
  if (WeaponUpgradePanel* panel = _upgradePanel.Get()) panel->SetOpeningMode(mode);
}

void EvolveStage::StageActivated() {
  BaseStage::StageActivated();
  SetScreenMode(UpgradeScreenMode::EvolveOnly);
  // Cleared before the routine starts, so a weapon change from an earlier activation cannot
  // satisfy its waits.
  _hasPlayerWeaponChanged = false;
  _isWeaponUpgradePanelVisible = false;
  GameSignals* signals = _gameSignals.Get();
  if (signals) {
    signals->OnPlayerWeaponChanged.Subscribe(this, &EvolveStage::OnPlayerWeaponChanged);
    signals->OnWeaponUpgradePanelVisibile.Subscribe(this, &EvolveStage::OnWeaponUpgradePanelVisibile);
    signals->OnWeaponUpgradePanelHidden.Subscribe(this, &EvolveStage::OnWeaponUpgradePanelHidden);
  }
  StartRoutine(SuccessCheck());
  // Null because this stage has no entities to list; listeners must allow for it.
  if (signals) signals->OnStageStarted.Raise(nullptr);
}

void EvolveStage::StageDisabled() {
  BaseStage::StageDisabled();
  SetScreenMode(UpgradeScreenMode::Parts);
  Unsubscribe();
}

void EvolveStage::OnDestroy() {
  // Only while still active: after StageDisabled the mode may already belong to another stage.
  if (hasStageActivated) SetScreenMode(UpgradeScreenMode::Parts);
  Unsubscribe();
}

void EvolveStage::Unsubscribe() {
  if (GameSignals* signals = _gameSignals.Get()) {
    signals->OnPlayerWeaponChanged.Unsubscribe(this, &EvolveStage::OnPlayerWeaponChanged);
    signals->OnWeaponUpgradePanelVisibile.Unsubscribe(this, &EvolveStage::OnWeaponUpgradePanelVisibile);
    signals->OnWeaponUpgradePanelHidden.Unsubscribe(this, &EvolveStage::OnWeaponUpgradePanelHidden);
  }
}

void EvolveStage::OnPlayerWeaponChanged() {
  _hasPlayerWeaponChanged = true;
  SetScreenMode(UpgradeScreenMode::Parts);
}

void EvolveStage::OnWeaponUpgradePanelVisibile() { _isWeaponUpgradePanelVisible = true; }
void EvolveStage::OnWeaponUpgradePanelHidden() { _isWeaponUpgradePanelVisible = false; }

rs::Routine EvolveStage::SuccessCheck() {
  co_await rs::WaitUntil([this] { return _isWeaponUpgradePanelVisible; });
  co_await rs::WaitUntil([this] { return _hasPlayerWeaponChanged; });
  co_await rs::WaitRealSeconds(tuning.evolveAnimationPauseSeconds);
  // If the screen was closed during the pause, the flag is already down and this wait has nothing
  // left to wait for.
  co_await rs::WaitUntil([this] { return !_isWeaponUpgradePanelVisible; });
  InvokeStageSuccess();
}

}  // namespace game
