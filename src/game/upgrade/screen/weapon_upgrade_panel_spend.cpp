// Hold-to-spend: while a slot is held, money moves from the counter into the part in steps
// that come faster the longer the hold lasts, at most one a frame. Each step pays what the spend
// pace owes by then (at least one coin, five for an evolve), so a slow phone pours as much as a
// fast one and no price takes longer than the pace's full hold to pay. Each step that moves
// money flies a coin to the slot and, at most five times a second, ticks the haptics. A paid
// level is bought at once; a paid evolve hands the gun over to the evolve animation.
#include "game/upgrade/screen/weapon_upgrade_panel.h"

#include <algorithm>
#include <cstdint>

#include "game/content/signals/game_signals.h"
#include "game/content/sound/play_sound.h"
#include "game/content/sound/sound_names.h"
#include "game/upgrade/purchases/upgrade_manager.h"
#include "game/upgrade/screen/evolve_anim.h"
#include "game/upgrade/screen/evolve_slot_ui.h"
#include "game/upgrade/screen/upgrade_slot_ui.h"
#include "game/upgrade/weapon_view/weapon_render_camera_manager.h"
#include "game/world/currency/i_currency_transfer_animation.h"
#include "game/world/player/player_gun_controller.h"
#include "game/world/time/game_speed.h"
#include "game/world/weapon/upgrade_slot_ui_ref.h"
#include "game/world/weapon/weapon_root.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/tween/tween_system.h"

namespace game {

bool WeaponUpgradePanel::SpendGateOpens(double nextValidInteractTime, const UpgradeSlotUIRef* marker) {
  const rs::Clock& clock = GetWorld().GetClock();
  const double now = clock.RealTime();
  const float allowance = std::clamp(kLargestEarlyAllowance * _spendTimeIncrease, 0.0f, kLargestEarlyAllowance);
  if (now < _nextValidSpendTime - allowance) return false;
  if (!(now > nextValidInteractTime)) return false;
  if (marker) {
    const UpgradeManager* upgrades = _upgradeManager.Get();
    const WeaponRoot* weapon = _currentWeapon.Get();
    if (!upgrades || !weapon || !upgrades->CanWeaponPartBeUpgraded(weapon->weaponKey, marker->upgradeSlotType))
      return false;
  }
  _nextValidSpendTime = now + kSpendGapSeconds;
  _spendTimeIncrease += 2.0f * clock.RealDeltaTime();
  return true;
}

int32_t WeaponUpgradePanel::StepCoins(int64_t remaining, int32_t scale) {
  const double now = GetWorld().GetClock().RealTime();
  if (_holdSpendStart < 0.0) {
    _holdSpendStart = now;
    _holdPrice = remaining;
  }
  const int64_t owed = spendPace.CoinsOwed(now - _holdSpendStart, _holdPrice, scale);
  return static_cast<int32_t>(std::clamp<int64_t>(owed - _holdPaid, scale, INT32_MAX));
}

void WeaponUpgradePanel::EndHold() {
  _spendTimeIncrease = 0.0f;
  _holdSpendStart = -1.0;
  _holdPrice = 0;
  _holdPaid = 0;
}

void WeaponUpgradePanel::OnDown(UpgradeSlotUIRef& marker, UpgradeSlotUI& slot) {
  if (GetWorld().GetClock().RealTime() < _nextValidSpendTime || slot.isExpanded()) return;
  UnHintAllSlots();
  rs::Transform& t = slot.GetTransform();
  if (rs::Transform* parent = t.Parent()) t.SetSiblingIndex(parent->Children().size() - 1);
  if (const UpgradeManager* upgrades = _upgradeManager.Get())
    slot.SetActiveOption(upgrades->GetWeaponPartLevel(marker.upgradeSlotType));
  slot.Expand();
  DimAllSlotsExcept(slot);
}

void WeaponUpgradePanel::OnPressing(UpgradeSlotUIRef& marker, UpgradeSlotUI& slot) {
  if (slot.isExpanded()) TryToPushUpgrade(marker, slot);
}

// Also reached when a held slot goes away with the closing screen: the acceleration still
// starts over, but there is nothing left to hint or collapse.
void WeaponUpgradePanel::OnRelease(UpgradeSlotUI& slot) {
  EndHold();
  if (!IsActiveAndEnabled()) return;
  HintAllAffordableSlots();
  if (slot.isExpanded()) {
    slot.Collapse();
    UnDimAllSlots();
  }
}

void WeaponUpgradePanel::TryToPushUpgrade(UpgradeSlotUIRef& marker, UpgradeSlotUI& slot) {
  UpgradeManager* upgrades = _upgradeManager.Get();
  WeaponRoot* weapon = _currentWeapon.Get();
  if (!upgrades || !weapon) return;
  if (!SpendGateOpens(slot.nextValidInteractTime(), &marker)) return;
  const WeaponKey key = weapon->weaponKey;
  const WeaponPartType type = marker.upgradeSlotType;
  float progress = 0.0f;
  bool hasSpendMoney = false;
  int32_t remaining = 0;
  upgrades->GetWeaponUpgradeProgress(key, type, remaining);
  const int32_t coins = StepCoins(remaining, 1);
  const bool bought =
      upgrades->SpendMoneyToWeapon(key, type, progress, hasSpendMoney, coins) && upgrades->UpgradeWeaponPart(key, type);
  if (hasSpendMoney) _holdPaid += coins;
  UpdateSlotProgress(slot, marker);
  if (bought) {
    slot.SetActiveOption(upgrades->GetWeaponPartLevel(type));
    if (PlayerGunController* gun = _playerGunController.Get()) gun->UpdateGunVisualsFromData(/*useAnimation=*/true);
    slot.Collapse();
    HideAllSlots();
    _nextValidSpendTime = GetWorld().GetClock().RealTime() + kLockAfterPurchaseSeconds;
    GetWorld().System<rs::tween::TweenSystem>().DelayedCall(
        static_cast<float>(kLockAfterPurchaseSeconds),
        [panel = rs::Ref<WeaponUpgradePanel>(this)] {
          if (panel) panel->UnDimAllSlots();
        },
        *this, rs::tween::TweenClock::Real);
    if (GameSignals* signals = _gameSignals.Get()) signals->OnPlayerWeaponDataUpgraded.Raise(key, type);
  }
  if (hasSpendMoney) MoneyFlight(slot.progressRoot());
}

void WeaponUpgradePanel::MoneyFlight(rs::Transform* target) {
  PlaySound(GetWorld(), sound::kSpendTick);  // every step ticks; the haptic pulse is throttled
  const double now = GetWorld().GetClock().RealTime();
  if (now > _nextValidHapticTime) {
    _nextValidHapticTime = now + kHapticGapSeconds;
    PlayHaptic();
  }
  ICurrencyTransferAnimation* flights = _currencyTransferAnimation.Get();
  const rs::Transform* source = currencyStartSource.Get();
  if (!flights || !source || !target) return;
  flights->DoTransferAnim(source->Position(), target->Position() + glm::vec3(0.0f, kMoneyFlightRise, 0.0f),
                          kMoneyFlightSeconds);
}

UI::Upgrade::EvolveSlotUI* WeaponUpgradePanel::ShownEvolveSlot() const {
  const rs::SceneObject* root = evolveRoot.Get();
  return root && root->ActiveSelf() ? evolveSlotUI.Get() : nullptr;
}

void WeaponUpgradePanel::OnEvolveDown() {
  EvolveSlotUI* slot = ShownEvolveSlot();
  if (!slot || GetWorld().GetClock().RealTime() < _nextValidSpendTime) return;
  if (!slot->isExpanded()) slot->Expand();
}

void WeaponUpgradePanel::OnEvolvePressing() {
  if (EvolveSlotUI* slot = ShownEvolveSlot(); slot && slot->isExpanded()) TryToPushEvolve(*slot);
}

void WeaponUpgradePanel::OnEvolveRelease() {
  EndHold();
  if (EvolveSlotUI* slot = ShownEvolveSlot(); slot && slot->isExpanded()) slot->Collapse();
}

void WeaponUpgradePanel::TryToPushEvolve(EvolveSlotUI& slot) {
  UpgradeManager* upgrades = _upgradeManager.Get();
  WeaponRoot* weapon = _currentWeapon.Get();
  if (!upgrades || !weapon) return;
  if (!SpendGateOpens(slot.nextValidInteractTime(), nullptr)) return;
  const WeaponKey key = weapon->weaponKey;
  float progress = 0.0f;
  bool hasSpendMoney = false;
  const int32_t coins = StepCoins(upgrades->GetEvolveRemainingPrice(key), UpgradeManager::kEvolveStep);
  const bool evolved =
      upgrades->SpendMoneyToEvolve(key, progress, hasSpendMoney, coins) && upgrades->EvolveNextWeapon(key);
  if (hasSpendMoney) {
    _holdPaid += coins;
    // The flight is aimed before the hand-off closes the screen.
    MoneyFlight(slot.progressRoot());
  }
  if (evolved)
    Evolve(slot);
  else
    slot.SetCurrentProgress(progress, /*isInstant=*/false);
}

// The old gun goes to the evolve animation, the new one into the player's hands, and the screen
// closes until the animation has ended; the world is slowed again a moment later so it stays
// slow behind the animation.
void WeaponUpgradePanel::Evolve(EvolveSlotUI& slot) {
  slot.SetCurrentProgress(0.0f, /*isInstant=*/true);
  if (WeaponRenderCameraManager* renderCamera = _weaponRenderCameraManager.Get()) renderCamera->DisableCamera();
  PlayerGunController* gun = _playerGunController.Get();
  const WeaponRoot* old = gun ? gun->currentWeapon.Get() : nullptr;
  const glm::vec3 position = old ? old->GetTransform().Position() : glm::vec3(0.0f);
  const glm::quat rotation = old ? old->GetTransform().Rotation() : glm::quat(1, 0, 0, 0);
  const int index = gun ? gun->GetWeaponIndex() : 0;
  auto& tweens = GetWorld().System<rs::tween::TweenSystem>();
  rs::Ref<WeaponUpgradePanel> panel = this;
  auto onComplete = [panel] {
    if (panel) panel->OnEvolveAnimationComplete();
  };
  if (EvolveAnim* animation = evolveAnim.Get()) {
    animation->ShowSwitchAnimation(position, rotation, index - 1, index, onComplete);
  } else {
    rs::log::Error("WeaponUpgradePanel \"{}\" has no evolve animation; the gun changes without it", Object().Name());
    tweens.DelayedCall(0.0f, onComplete, *this, rs::tween::TweenClock::Real);
  }
  if (gun) gun->SwitchGunUsingData();
  slot.Collapse();
  _nextValidSpendTime = GetWorld().GetClock().RealTime() + kLockAfterPurchaseSeconds;
  Object().SetActive(false);
  tweens.DelayedCall(
      kSlowAgainAfterEvolveSeconds,
      [panel] {
        if (panel) GameSpeed::UpgradeScreenSpeed(panel->GetWorld().GetClock());
      },
      *this, rs::tween::TweenClock::Real);
  const WeaponRoot* current = gun ? gun->currentWeapon.Get() : nullptr;
  if (GameSignals* signals = _gameSignals.Get(); signals && current)
    signals->OnPlayerWeaponEvolved.Raise(current->weaponKey);
}

void WeaponUpgradePanel::OnEvolveAnimationComplete() {
  if (WeaponRenderCameraManager* renderCamera = _weaponRenderCameraManager.Get()) renderCamera->EnableCamera();
  Object().SetActive(true);
}

}  // namespace game
