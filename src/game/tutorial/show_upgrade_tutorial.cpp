/*
 * Teaches the entries of upgradeList one lesson at a time. Start filters the list against the
 * upgrade screen and subscribes; each announcement of an available upgrade starts TutorialRoutine,
 * which teaches the entry at _nextUpgradeIndex and moves the index on only when the lesson has run
 * to its end. While a slot is taught the hold buttons of the others are switched off, and both the
 * normal end and OnGivenUp switch them on again.
 */
#include "game/tutorial/show_upgrade_tutorial.h"

#include <algorithm>

#include <spdlog/fmt/fmt.h>

#include "game/content/reading/enum_names.h"
#include "game/content/signals/game_signals.h"
#include "game/upgrade/purchases/upgrade_manager.h"
#include "game/upgrade/screen/hold_button.h"
#include "game/upgrade/screen/upgrade_slot_ui.h"
#include "game/upgrade/screen/weapon_upgrade_panel.h"
#include "game/world/player/player_gun_controller.h"
#include "game/world/weapon/weapon_root.h"
#include "platform/core/world.h"
#include "platform/di/container.h"

namespace game {

void ShowUpgradeTutorial::Inject(rs::di::Resolver& resolver) {
  TutorialLesson::Inject(resolver);
  _gameSignals = resolver.ResolveRef<GameSignals>();
  _upgradeManager = resolver.Resolve<UpgradeManager>();
  _playerGunController = resolver.Resolve<PlayerGunController>();
}

bool ShowUpgradeTutorial::CanAffordTaughtPart() const {
  // Past the last entry there is nothing to afford; the test also guards the list access below.
  if (_nextUpgradeIndex >= static_cast<int>(upgradeList.size())) return false;
  const UpgradeManager* upgrades = _upgradeManager.Get();
  const PlayerGunController* gun = _playerGunController.Get();
  const WeaponRoot* weapon = gun ? gun->currentWeapon.Get() : nullptr;
  return upgrades && weapon &&
         upgrades->CanAffordWeaponPart(weapon->weaponKey, upgradeList[static_cast<size_t>(_nextUpgradeIndex)]);
}

bool ShowUpgradeTutorial::CanStillComplete() const {
  // Once the purchase is made its price is gone, and the next level may be too dear. Without the
  // flag, a lesson that has just succeeded would then be given up while it waits for the screen to
  // close.
  return TutorialLesson::CanStillComplete() && (_hasWeaponUpgraded || CanAffordTaughtPart());
}

// Giving up stops the routine before it reaches its own call that restores the slots. When slots
// are switched on the exception is ignored, so the value passed for it makes no difference.
void ShowUpgradeTutorial::OnGivenUp() { SetSlotsPressable(true, WeaponPartType::NONE); }

bool ShowUpgradeTutorial::CheckUpgradeList() {
  // Has to come first: the next line dereferences upgradePanel, which this check has found
  // present.
  if (!PiecesPresent("upgradeTutorial")) return false;
  const std::vector<WeaponPartType>& listed = upgradePanel->upgradeableWeaponPartList;
  std::vector<WeaponPartType> taught;
  for (size_t i = 0; i < upgradeList.size(); ++i) {
    if (std::find(listed.begin(), listed.end(), upgradeList[i]) != listed.end()) {
      taught.push_back(upgradeList[i]);
      continue;
    }
    LogError(fmt::format("upgradeTutorial.upgradeList[{}]", i),
             fmt::format("the upgrade screen lists no {} slot", EnumName(upgradeList[i])));
  }
  // The filtered list replaces the authored one, so _nextUpgradeIndex counts only entries the
  // screen lists. From three entries with the second unlisted, index 1 is the authored third.
  upgradeList = std::move(taught);
  return !upgradeList.empty();
}

void ShowUpgradeTutorial::Start() {
  GameSignals* signals = _gameSignals.Get();
  if (!signals || !CheckUpgradeList()) {
    GetWorld().Destroy(Object());
    return;
  }
  signals->OnNewUpgradeAvailable.Subscribe(this, &ShowUpgradeTutorial::OnNewUpgradeAvailable);
  signals->OnPlayerWeaponUpgraded.Subscribe(this, &ShowUpgradeTutorial::OnPlayerWeaponUpgraded);
  _subscribed = true;
  HideButtonOnStart();
}

void ShowUpgradeTutorial::OnDestroy() {
  TutorialLesson::OnDestroy();
  GameSignals* signals = _gameSignals.Get();
  // The object is also destroyed when Start finds a piece missing, before any handler was added.
  if (!signals || !_subscribed) return;
  signals->OnNewUpgradeAvailable.Unsubscribe(this, &ShowUpgradeTutorial::OnNewUpgradeAvailable);
  signals->OnPlayerWeaponUpgraded.Unsubscribe(this, &ShowUpgradeTutorial::OnPlayerWeaponUpgraded);
}

void ShowUpgradeTutorial::OnNewUpgradeAvailable() {
  // An announcement that comes once the level is ending starts nothing.
  if (!LevelEndBegun()) StartLesson(TutorialRoutine());
}

rs::Routine ShowUpgradeTutorial::TutorialRoutine() {
  const Running running(*this);
  co_await ShowButtonSteps();
  if (!CanStillComplete()) co_return;
  co_await OpenPanelSteps();
  if (_nextUpgradeIndex < static_cast<int>(upgradeList.size()))
    co_await UpgradeSlotRoutine(upgradeList[static_cast<size_t>(_nextUpgradeIndex)]);
  co_await ClosePanelSteps();
  EndLesson();
  // With two entries the first lesson moves the index from 0 to 1 and waits for another
  // announcement; the second moves it to 2 and destroys the object. EndLesson comes before this,
  // so the game is running again either way.
  if (++_nextUpgradeIndex >= static_cast<int>(upgradeList.size())) GetWorld().Destroy(Object());
}

rs::Routine ShowUpgradeTutorial::UpgradeSlotRoutine(WeaponPartType type) {
  StartPulse(kSlotPunch, kSlotPulseSeconds);
  SetHandActive(true);
  WeaponUpgradePanel* panel = upgradePanel.Get();
  UI::Upgrade::UpgradeSlotUI* taught = panel ? panel->GetUpgradeSlot(type) : nullptr;
  if (taught) {
    PointAt(*taught, taught->GetTransform(), Gesture::Hold);
    // AsItWas leaves the hand's visibility alone when the follower ends; ClosePanelSteps shows it
    // again for the button.
    _holdVisibilityRoutine = StartRoutine(ShowArrowHoldVisibilityRoutine(taught->holdButton, HandAtEnd::AsItWas));
  }
  SetSlotsPressable(false, type);
  // A screen without the taught slot (the part is bought out) has nothing to hold.
  if (taught) co_await rs::WaitUntil([this] { return _hasWeaponUpgraded || !upgradePanel; });
  // The follower stops first, or it would go on pulling the hand back to the slot while the next
  // step points at the button.
  StopHoldVisibility();
  SetSlotsPressable(true, type);
}

// Switches the hold button's object on or off for every part type that has a slot. The exception
// counts only when switching off, so a call with true brings all of them back, the taught one
// included.
void ShowUpgradeTutorial::SetSlotsPressable(bool pressable, WeaponPartType except) {
  const WeaponUpgradePanel* panel = upgradePanel.Get();
  if (!panel) return;
  for (size_t value = 0; value < kWeaponPartTypeCount; ++value) {
    const auto type = static_cast<WeaponPartType>(value);
    if (type == except && !pressable) continue;
    UI::Upgrade::UpgradeSlotUI* slot = panel->GetUpgradeSlot(type);
    HoldButton* hold = slot ? slot->holdButton.Get() : nullptr;
    if (hold) hold->Object().SetActive(pressable);
  }
}

}  // namespace game
