#include "game/flow/stages/evolve_stage.h"

#include "game/content/signals/game_signals.h"
#include "game/upgrade/screen/weapon_upgrade_panel.h"
#include "platform/di/container.h"

namespace game {

void EvolveStage::Inject(rs::di::Resolver& resolver) { _gameSignals = resolver.ResolveRef<GameSignals>(); }

void EvolveStage::StageActivated() {
  BaseStage::StageActivated();
  WeaponUpgradePanel::TEMP_FORCE_EVOLVE_FLAG = true;
  _hasPlayerWeaponChanged = false;
  _isWeaponUpgradePanelVisible = false;
  GameSignals* signals = _gameSignals.Get();
  if (signals) {
    signals->OnPlayerWeaponChanged.Subscribe(this, &EvolveStage::OnPlayerWeaponChanged);
    signals->OnWeaponUpgradePanelVisibile.Subscribe(this, &EvolveStage::OnWeaponUpgradePanelVisibile);
    signals->OnWeaponUpgradePanelHidden.Subscribe(this, &EvolveStage::OnWeaponUpgradePanelHidden);
  }
  StartRoutine(SuccessCheck());
  if (signals) signals->OnStageStarted.Raise(nullptr);
}

void EvolveStage::StageDisabled() {
  BaseStage::StageDisabled();
  WeaponUpgradePanel::TEMP_FORCE_EVOLVE_FLAG = false;
  Unsubscribe();
}

void EvolveStage::OnDestroy() {
  // A scene thrown away mid-stage must not leave the next one's screen in evolve mode.
  if (hasStageActivated) WeaponUpgradePanel::TEMP_FORCE_EVOLVE_FLAG = false;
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
  WeaponUpgradePanel::TEMP_FORCE_EVOLVE_FLAG = false;
}

void EvolveStage::OnWeaponUpgradePanelVisibile() { _isWeaponUpgradePanelVisible = true; }
void EvolveStage::OnWeaponUpgradePanelHidden() { _isWeaponUpgradePanelVisible = false; }

rs::Routine EvolveStage::SuccessCheck() {
  co_await rs::WaitUntil([this] { return _isWeaponUpgradePanelVisible; });
  co_await rs::WaitUntil([this] { return _hasPlayerWeaponChanged; });
  co_await rs::WaitRealSeconds(kAnimationPauseSeconds);
  co_await rs::WaitUntil([this] { return !_isWeaponUpgradePanelVisible; });
  InvokeStageSuccess();
}

}  // namespace game
