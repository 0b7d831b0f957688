/*
 * Keeps a column of icons in step with the current weapon. A change of weapon rebuilds the icons,
 * a reload only resets them, and a shot marks one as spent. The start index is the shared state:
 * it comes from the weapon's fired count, and each icon's target place is measured from it. A shot
 * only moves the index on; LateUpdate then glides the icons to their places.
 */
#include "game/hud/ammo/ammo_panel.h"

#include <algorithm>

#include "game/content/signals/game_signals.h"
#include "game/widgets/number_label.h"
#include "game/world/player/player_gun_controller.h"
#include "game/world/weapon/weapon_root.h"
#include "platform/core/world.h"
#include "platform/di/container.h"
#include "platform/log/check.h"

namespace game {

void AmmoPanel::Inject(rs::di::Resolver& resolver) {
  SignalListener::Inject(resolver);
  _playerGunController = resolver.Resolve<PlayerGunController>();
}

void AmmoPanel::Listen(GameSignals& signals, bool on) {
  signals.OnPlayerWeaponChanged.Link(on, this, &AmmoPanel::OnWeaponChanged);
  signals.OnPlayerWeaponUpgraded.Link(on, this, &AmmoPanel::OnWeaponChanged);
  signals.OnPlayerWeaponFired.Link(on, this, &AmmoPanel::OnWeaponFired);
  signals.OnPlayerWeaponReload.Link(on, this, &AmmoPanel::OnWeaponReload);
}

WeaponRoot* AmmoPanel::Weapon() const {
  const PlayerGunController* gun = _playerGunController.Get();
  return gun ? gun->currentWeapon.Get() : nullptr;
}

void AmmoPanel::OnWeaponChanged() {
  RebuildColumn();
  SetText();
}

void AmmoPanel::OnWeaponReload() {
  ResetColumn();
  SetText();
}

void AmmoPanel::RebuildColumn() {
  for (const auto& icon : _ammo)
    if (AmmoUI* ui = icon.Get()) GetWorld().Destroy(ui->Object());
  _ammo.clear();
  const WeaponRoot* weapon = Weapon();
  if (!weapon) return;
  const int32_t capacity = weapon->weaponStats.magazineCapacity();
  // With k = 5, icons 5 and 10 are rockets, the sixth and eleventh shots. Zero means no rockets
  // and must be ruled out before the remainder is taken.
  const int32_t k = weapon->weaponStats.rocketAmmoInterval();
  for (int32_t i = 0; i < capacity; ++i) {
    rs::SceneObject* spawned = GetWorld().Spawn(pfAmmoUI, ammoRoot.Get());
    if (!spawned) return;  // the unknown template is already logged
    AmmoUI* icon = spawned->GetComponent<AmmoUI>();
    RS_CHECK(icon, "Template \"{}\" has no AmmoUI for the ammunition column", pfAmmoUI);
    if (!icon) {
      GetWorld().Destroy(*spawned);
      return;
    }
    // Icon i stands for shot i + 1, which the weapon fires as a rocket when i is a multiple of k.
    if (k != 0 && i != 0 && i % k == 0)
      icon->SwitchRocket();
    else
      icon->SwitchBullet();
    _ammo.emplace_back(icon);
  }
  Align(1.0f);
  ResetColumn();
}

// Takes the state from the weapon instead of assuming a full magazine: with 3 shots fired, icons 0
// to 2 are spent and icon 3 is next. The column jumps into place without gliding.
void AmmoPanel::ResetColumn() {
  const WeaponRoot* weapon = Weapon();
  _ammoVisualStartIndex = weapon ? weapon->weaponFiredAmount() : 0;
  for (size_t i = 0; i < _ammo.size(); ++i) {
    AmmoUI* icon = _ammo[i].Get();
    if (!icon) continue;
    if (static_cast<int32_t>(i) < _ammoVisualStartIndex)
      icon->SpentBullet();
    else
      icon->ActiveBullet();
  }
  Align(1.0f);
}

void AmmoPanel::OnWeaponFired() {
  const WeaponRoot* weapon = Weapon();
  // The index still names the round just fired, as it moves on only at the end of this method.
  const bool inColumn = _ammoVisualStartIndex >= 0 && _ammoVisualStartIndex < static_cast<int32_t>(_ammo.size());
  AmmoUI* fired = inColumn ? _ammo[static_cast<size_t>(_ammoVisualStartIndex)].Get() : nullptr;
  if (fired && !ammoSpentAnimPool.empty()) {
    const size_t slot = static_cast<size_t>(_nextAmmoSpentAnimIndex) % ammoSpentAnimPool.size();
    if (AmmoUI* flight = ammoSpentAnimPool[slot].Get()) {
      // Quick shots can come round to an icon still in flight; its old tweens would go on moving
      // it and switch it off too early.
      flight->KillCurrentAnimation();
      if (fired->isRocket)
        flight->SwitchRocket();
      else
        flight->SwitchBullet();
      flight->GetTransform().SetPosition(fired->GetTransform().Position());
      flight->DoSpendFlipAndAutoDisable();
    }
    _nextAmmoSpentAnimIndex = static_cast<int32_t>((slot + 1) % ammoSpentAnimPool.size());
  }
  if (fired) fired->SpentBullet();
  if (weapon) _ammoVisualStartIndex = weapon->weaponFiredAmount();
  SetText();
}

float AmmoPanel::Spacing() const {
  const size_t n = _ammo.size();
  // There is one gap fewer than icons, so fewer than two need no fitting. With a height limit of
  // 600 and an offset of 54, 11 icons keep 54 (600 / 10 = 60) and 31 close up to 20.
  if (maxColumnHeight <= 0.0f || n < 2) return verticalOffset;
  return std::min(verticalOffset, maxColumnHeight / static_cast<float>(n - 1));
}

glm::vec3 AmmoPanel::TargetLocalPosition(size_t index) const {
  const glm::vec3 start = ammoVisualStartPoint ? ammoVisualStartPoint->LocalPosition() : glm::vec3(0.0f);
  // With start index 5, icon 2 gives -3, three slots above the start; under a height limit that
  // becomes -1, so the spent icons share one slot.
  const int32_t below = static_cast<int32_t>(index) - _ammoVisualStartIndex;
  const float slots = static_cast<float>(maxColumnHeight > 0.0f ? std::max(below, -1) : below);
  return start + glm::vec3(0.0f, -1.0f, 0.0f) * slots * Spacing();
}

void AmmoPanel::Align(float fraction) {
  for (size_t i = 0; i < _ammo.size(); ++i) {
    AmmoUI* icon = _ammo[i].Get();
    if (!icon) continue;
    rs::Transform& t = icon->GetTransform();
    t.SetLocalPosition(t.LocalPosition() + (TargetLocalPosition(i) - t.LocalPosition()) * fraction);
  }
}

// Covers a share of the remaining way each frame, a tenth at 0.02 seconds; the clamp keeps a frame
// longer than 0.2 seconds from overshooting.
void AmmoPanel::LateUpdate() { Align(std::clamp(GetWorld().GetClock().DeltaTime() * kAlignSpeed, 0.0f, 1.0f)); }

void AmmoPanel::SetText() {
  const WeaponRoot* weapon = Weapon();
  if (rs::ui::Text* text = ammoCountText.Get(); text && weapon) hud::SetNumberText(*text, weapon->ammoCount());
}

}  // namespace game
