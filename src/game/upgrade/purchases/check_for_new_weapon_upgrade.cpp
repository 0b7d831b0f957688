/*
 * Raises OnNewUpgradeAvailable when a part is affordable. Start launches FirstCheck, which waits,
 * subscribes CheckForNew to two signals and runs it once itself; after that the signals drive it
 * until OnDestroy unsubscribes. No earlier announcement is remembered, so the signal repeats while
 * something stays affordable.
 */
#include "game/upgrade/purchases/check_for_new_weapon_upgrade.h"

#include "game/content/signals/game_signals.h"
#include "game/upgrade/purchases/affordable_parts.h"
#include "game/upgrade/purchases/upgrade_manager.h"
#include "game/world/player/player_gun_controller.h"
#include "platform/di/container.h"

namespace game {

void CheckForNewWeaponUpgrade::Inject(rs::di::Resolver& resolver) {
  _gameSignals = resolver.ResolveRef<GameSignals>();
  _upgradeManager = resolver.Resolve<UpgradeManager>();
  _playerGunController = resolver.Resolve<PlayerGunController>();
}

void CheckForNewWeaponUpgrade::Start() { StartRoutine(FirstCheck()); }

rs::Routine CheckForNewWeaponUpgrade::FirstCheck() {
  co_await rs::WaitSeconds(kFirstCheckSeconds);
  // Subscribed only after the wait: a stage won or a screen closed before then triggers no check
  // of its own, and the call below judges the state reached by that time.
  if (GameSignals* signals = _gameSignals.Get()) {
    signals->OnStageSucceed.Subscribe(this, &CheckForNewWeaponUpgrade::CheckForNew);
    signals->OnWeaponUpgradePanelHidden.Subscribe(this, &CheckForNewWeaponUpgrade::CheckForNew);
  }
  CheckForNew();
}

// Destroyed before the first check, it has nothing to unsubscribe: the events ignore that.
void CheckForNewWeaponUpgrade::OnDestroy() {
  if (GameSignals* signals = _gameSignals.Get()) {
    signals->OnStageSucceed.Unsubscribe(this, &CheckForNewWeaponUpgrade::CheckForNew);
    signals->OnWeaponUpgradePanelHidden.Unsubscribe(this, &CheckForNewWeaponUpgrade::CheckForNew);
  }
}

void CheckForNewWeaponUpgrade::CheckForNew() {
  if (!CanAffordAnyWeaponPart(_upgradeManager.Get(), _playerGunController.Get())) return;
  if (GameSignals* signals = _gameSignals.Get()) signals->OnNewUpgradeAvailable.Raise();
}

}  // namespace game
