/*
 * Switches between two idle icons by way of a turn animation, and pulses the mod icon when a new
 * upgrade is announced. Start shows the current gun and subscribes to the game signals, which
 * drive the pulse, the hiding at the end of a level and the flags that block clicks. A click reads
 * its direction from whichever idle icon is active, so that state has to stay correct between
 * clicks.
 */
#include "game/upgrade/screen/mode_switch_button.h"

#include "game/content/progress/game_data.h"
#include "game/content/signals/game_signals.h"
#include "game/upgrade/screen/ui_sprites_animation.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/di/container.h"
#include "platform/tween/tween_system.h"

namespace game {

void ModeSwitchButton::Inject(rs::di::Resolver& resolver) {
  _gameSignals = resolver.ResolveRef<GameSignals>();
  _gameData = resolver.Resolve<GameData>();
}

void ModeSwitchButton::Start() {
  // The save's weapon index counts from the pistol, the keys from NONE.
  if (const GameData* data = _gameData.Get()) ShowGunInHand(static_cast<WeaponKey>(data->currentWeapon + 1));
  GameSignals* signals = _gameSignals.Get();
  if (!signals) return;
  signals->OnNewUpgradeAvailable.Subscribe(this, &ModeSwitchButton::ActivateWeaponNew);
  signals->OnLevelSucceed.Subscribe(this, &ModeSwitchButton::OnLevelOver);
  signals->OnLevelFailed.Subscribe(this, &ModeSwitchButton::OnLevelOver);
  signals->OnPlayerWeaponReload.Subscribe(this, &ModeSwitchButton::OnReloadEnd);
  signals->OnPlayerWeaponReloadStart.Subscribe(this, &ModeSwitchButton::OnReloadStart);
  signals->OnPlayerWeaponEvolved.Subscribe(this, &ModeSwitchButton::OnEvolved);
  signals->OnWeaponUpgradePanelVisibile.Subscribe(this, &ModeSwitchButton::OnScreenShown);
}

void ModeSwitchButton::OnDestroy() {
  // This list mirrors the one in Start; a signal added there needs its Unsubscribe here.
  GameSignals* signals = _gameSignals.Get();
  if (!signals) return;
  signals->OnNewUpgradeAvailable.Unsubscribe(this, &ModeSwitchButton::ActivateWeaponNew);
  signals->OnLevelSucceed.Unsubscribe(this, &ModeSwitchButton::OnLevelOver);
  signals->OnLevelFailed.Unsubscribe(this, &ModeSwitchButton::OnLevelOver);
  signals->OnPlayerWeaponReload.Unsubscribe(this, &ModeSwitchButton::OnReloadEnd);
  signals->OnPlayerWeaponReloadStart.Unsubscribe(this, &ModeSwitchButton::OnReloadStart);
  signals->OnPlayerWeaponEvolved.Unsubscribe(this, &ModeSwitchButton::OnEvolved);
  signals->OnWeaponUpgradePanelVisibile.Unsubscribe(this, &ModeSwitchButton::OnScreenShown);
}

void ModeSwitchButton::OnLevelOver() { Object().SetActive(false); }

void ModeSwitchButton::ShowGunInHand(WeaponKey gun) {
  if (showGun) showGun(gun);
}

void ModeSwitchButton::OnEvolved(WeaponKey gun) {
  // While this flag is set, OnButtonClick returns at once.
  _isEvolving = true;
  ShowGunInHand(gun);
}

// The pulse runs on the game clock: it slows with the game, like the world behind it.
void ModeSwitchButton::ActivateWeaponNew() {
  UISpritesAnimation* icon = mod.Get();
  if (!icon) return;
  icon->DoNotPlayOnce();
  icon->autoPlay = true;
  rs::Transform& t = icon->GetTransform();
  auto& tweens = GetWorld().System<rs::tween::TweenSystem>();
  // The old pulse is killed and the scale reset before the new one starts. Otherwise a repeated
  // announcement would punch from whatever size the icon had reached.
  tweens.KillTweensOf(t);
  t.SetLocalScale(glm::vec3(restScale));
  tweens.PunchScale(t, glm::vec3(pulse), pulseSeconds, 0, 0.0f).SetLoops(-1, rs::tween::LoopType::Restart);
}

void ModeSwitchButton::DisableWeaponNew() {
  UISpritesAnimation* icon = mod.Get();
  if (!icon) return;
  icon->autoPlay = false;
  rs::Transform& t = icon->GetTransform();
  // The tween goes first, or it would overwrite the rest scale on its next step.
  GetWorld().System<rs::tween::TweenSystem>().KillTweensOf(t);
  t.SetLocalScale(glm::vec3(restScale));
  icon->ResetAnimation();
}

bool ModeSwitchButton::isAnnouncing() const {
  const UISpritesAnimation* icon = mod.Get();
  // An icon set to play but hidden, itself or through a parent, does not count as announcing.
  return icon && icon->autoPlay && icon->Object().ActiveInHierarchy();
}

void ModeSwitchButton::OnButtonClick() {
  if (_isReloading || _isEvolving) return;
  DisableWeaponNew();
  UISpritesAnimation* idleUpgrade = mod.Get();
  UISpritesAnimation* idleWeapon = weapon.Get();
  // During a turn both idle icons are hidden, so a click then matches neither branch and raises no
  // event. The events are raised as the turn begins, not when it ends.
  if (idleUpgrade && idleUpgrade->Object().ActiveSelf()) {
    Swap(idleUpgrade, modToWeapon.Get(), weaponToMod.Get(), idleWeapon);
    SwitchUpgrade.Raise();
  } else if (idleWeapon && idleWeapon->Object().ActiveSelf()) {
    Swap(idleWeapon, weaponToMod.Get(), modToWeapon.Get(), idleUpgrade);
    SwitchWeapon.Raise();
  }
}

// Hides the idle icon, plays the turn once and shows the other idle icon when it ends.
void ModeSwitchButton::Swap(UISpritesAnimation* from, UISpritesAnimation* turn, UISpritesAnimation* otherTurn,
                            UISpritesAnimation* to) {
  from->Object().SetActive(false);
  // A reverse turn that is still showing is hidden, so the two turns do not overlap.
  if (otherTurn) otherTurn->Object().SetActive(false);
  rs::Ref<rs::SceneObject> next = to ? &to->Object() : nullptr;
  // Without a turn animation the other idle icon appears at once, which keeps the button usable.
  if (!turn) {
    if (rs::SceneObject* object = next.Get()) object->SetActive(true);
    return;
  }
  turn->Object().SetActive(true);
  turn->PlayOnce([next] {
    if (rs::SceneObject* object = next.Get()) object->SetActive(true);
  });
}

}  // namespace game
