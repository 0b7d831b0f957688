/*
 * Holds back the report of a won level while the player can still buy a part. The start call
 * stores the callback, then either completes at once or runs a routine that opens the screen,
 * waits until buying is over, closes it and completes.
 */
#include "game/upgrade/forced/level_end_force_upgrade_manager.h"

#include <utility>

#include "game/upgrade/purchases/affordable_parts.h"
#include "game/upgrade/purchases/upgrade_manager.h"
#include "game/upgrade/screen/mode_switch_button.h"
#include "game/upgrade/screen/weapon_upgrade_panel.h"
#include "game/world/player/player_gun_controller.h"
#include "platform/di/container.h"

namespace game {

void LevelEndForceUpgradeManager::Inject(rs::di::Resolver& resolver) {
  _modeSwitchButton = resolver.Resolve<ModeSwitchButton>();
  _playerGunController = resolver.Resolve<PlayerGunController>();
  _upgradeManager = resolver.Resolve<UpgradeManager>();
  _weaponUpgradePanel = resolver.Resolve<WeaponUpgradePanel>();
}

bool LevelEndForceUpgradeManager::CanAffordAnyWeaponPart() const {
  return game::CanAffordAnyWeaponPart(_upgradeManager.Get(), _playerGunController.Get());
}

void LevelEndForceUpgradeManager::StartForceUpgradeRoutine(std::function<void()> onCompleted) {
  _completedCallback = std::move(onCompleted);
  // Without its screen there is nothing to force: the level is won at once.
  if (CanAffordAnyWeaponPart() && _weaponUpgradePanel)
    StartRoutine(ForceUpgradeRoutine());
  else
    Complete();
}

// The callback is emptied before it runs, so a second call does nothing and a callback stored from
// within it is not wiped.
void LevelEndForceUpgradeManager::Complete() {
  if (auto callback = std::exchange(_completedCallback, nullptr)) callback();
}

rs::Routine LevelEndForceUpgradeManager::ForceUpgradeRoutine() {
  if (ModeSwitchButton* button = _modeSwitchButton.Get()) button->Object().SetActive(false);
  co_await rs::WaitSeconds(kOpenAfterSeconds);
  // Looked up anew after a wait, as the panel may be gone by then; its steps are skipped and the
  // routine still reaches Complete.
  if (WeaponUpgradePanel* panel = _weaponUpgradePanel.Get()) {
    panel->Object().SetActive(true);
    panel->SetHintTextActive(true);
  }
  // Paying in steps does not end the wait early: at price 100 with 40 paid and 60 in the purse, 20
  // more leaves 40 against 40 owed, still affordable.
  co_await rs::WaitUntil([this] {
    const UpgradeManager* upgrades = _upgradeManager.Get();
    return !CanAffordAnyWeaponPart() || !upgrades || upgrades->IsAllWeaponUpgradesComplete();
  });
  if (WeaponUpgradePanel* panel = _weaponUpgradePanel.Get()) panel->SetHintTextActive(false);
  // Real time from here on, so a stopped game clock cannot hold up the win.
  co_await rs::WaitRealSeconds(kCloseAfterSeconds);
  if (WeaponUpgradePanel* panel = _weaponUpgradePanel.Get()) panel->Object().SetActive(false);
  co_await rs::WaitRealSeconds(kDoneAfterSeconds);
  Complete();
}

}  // namespace game
