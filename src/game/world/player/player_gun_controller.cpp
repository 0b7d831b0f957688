/*
 * Spawns the equipped weapon under its holder, passes taps on to it and moves the holder between
 * two stances and towards shots. Start equips the weapon named by the game data, and each
 * SwitchGun replaces the one before and returns to combat stance. Taps reach the weapon only in
 * that stance; its fired event comes back here to turn the holder. Every new holder motion first
 * kills the running one, so the latest request wins.
 */
#include "game/world/player/player_gun_controller.h"

#include <algorithm>

#include "game/content/progress/game_data.h"
#include "game/content/signals/game_signals.h"
#include "game/world/player/aim_math.h"
#include "game/world/weapon/weapon_root.h"
#include "platform/core/world.h"
#include "platform/di/container.h"
#include "platform/log/log.h"
#include "platform/tween/tween_system.h"

namespace game {

// Has to run before Start, which spawns through this resolver and reads the weapon index from the
// game data.
void PlayerGunController::Inject(rs::di::Resolver& resolver) {
  _objectResolver = &resolver;
  _gameData = resolver.ResolveRef<GameData>();
  _gameSignals = resolver.ResolveRef<GameSignals>();
}

void PlayerGunController::OnCreate() {
  if (rs::Transform* holder = weaponRotationRoot.Get())
    _weaponRotationRootAwake = holder->LocalPosition();
  else
    rs::log::Error("{}: PlayerGunController has no weaponRotationRoot; the weapon is held by the controller itself",
                   Object().Name());
}

void PlayerGunController::Start() { SwitchGunUsingData(); }

void PlayerGunController::OnDestroy() {
  // Unsubscribing comes first, so the weapon holds no callback into this controller once it is
  // gone.
  if (WeaponRoot* weapon = currentWeapon.Get())
    weapon->OnWeaponFired.Unsubscribe(this, &PlayerGunController::OnWeaponFired);
  if (rs::SceneObject* instance = _currentWeaponRoot.Get()) GetWorld().Destroy(*instance);
}

void PlayerGunController::OnTapDown(glm::vec3 point) {
  if (WeaponRoot* weapon = currentWeapon.Get(); weapon && _isCombatStance) weapon->OnTapDown(point);
}

void PlayerGunController::OnTapUp(glm::vec3 point) {
  if (WeaponRoot* weapon = currentWeapon.Get(); weapon && _isCombatStance) weapon->OnTapUp(point);
}

void PlayerGunController::OnTapHold(glm::vec3 point) {
  if (WeaponRoot* weapon = currentWeapon.Get(); weapon && _isCombatStance) weapon->OnTapHold(point);
}

void PlayerGunController::SwitchGun(int index) {
  if (rs::SceneObject* instance = _currentWeaponRoot.Get()) {
    if (WeaponRoot* weapon = currentWeapon.Get())
      weapon->OnWeaponFired.Unsubscribe(this, &PlayerGunController::OnWeaponFired);
    GetWorld().Destroy(*instance);
  }
  // Cleared before spawning, so a failed spawn leaves no weapon rather than a reference to the
  // destroyed one. The stance and the signal below still follow in that case.
  currentWeapon.Reset();
  _currentWeaponRoot.Reset();

  rs::Transform* holder = weaponRotationRoot ? weaponRotationRoot.Get() : &GetTransform();
  rs::di::Resolver* resolver = _objectResolver.Get();
  if (pfGuns.empty() || !resolver) {
    rs::log::Error("{}: PlayerGunController has {}, so no weapon is spawned", Object().Name(),
                   pfGuns.empty() ? "no weapon templates" : "no container to spawn through");
  } else {
    // With three templates, 7 becomes 2 and -1 becomes 0. The list must not be empty here, or the
    // upper bound would be -1; the branch above ensures that.
    index = std::clamp(index, 0, static_cast<int>(pfGuns.size()) - 1);
    if (rs::SceneObject* instance = resolver->Spawn(pfGuns[static_cast<size_t>(index)], holder)) {
      instance->GetTransform().SetLocalPose(glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
      instance->SetLayerRecursively(holder->Object().Layer());  // drawn by the holder's camera
      // Kept even when the template turns out to have no WeaponRoot, so the next switch can still
      // destroy the instance.
      _currentWeaponRoot = instance;
      currentWeapon = instance->GetComponentInChildren<WeaponRoot>(/*includeInactive=*/true);
      if (WeaponRoot* weapon = currentWeapon.Get())
        weapon->OnWeaponFired.Subscribe(this, &PlayerGunController::OnWeaponFired);
      else
        rs::log::Error("{}: the template has no WeaponRoot", pfGuns[static_cast<size_t>(index)]);
    }
  }
  CombatStance();
  if (GameSignals* signals = _gameSignals.Get()) signals->OnPlayerWeaponChanged.Raise();
}

void PlayerGunController::SwitchGunUsingData() {
  // The weapon has to exist before its parts can be activated, so the order of these two calls
  // matters.
  SwitchGun(GetWeaponIndex());
  UpdateGunVisualsFromData(/*useAnimation=*/false);
}

void PlayerGunController::UpdateGunVisualsFromData(bool useAnimation) {
  const GameData* data = _gameData.Get();
  if (WeaponRoot* weapon = currentWeapon.Get(); weapon && data) {
    // The saved list may be shorter or longer than the part types: with two entries only the first
    // two types are set, and surplus entries are ignored.
    const size_t count = std::min(data->activatedWeaponParts.size(), kWeaponPartTypeCount);
    for (size_t i = 0; i < count; ++i)
      weapon->ActivatePart(static_cast<WeaponPartType>(i), data->activatedWeaponParts[i], useAnimation);
  }
  if (GameSignals* signals = _gameSignals.Get()) signals->OnPlayerWeaponUpgraded.Raise();
}

int PlayerGunController::GetWeaponIndex() const {
  const GameData* data = _gameData.Get();
  return data ? data->currentWeapon : 0;
}

// Stance turns run on the real clock: the upgrade screen opens at a tenth of the game's speed.
void PlayerGunController::UpgradeStance() {
  // Cleared before the holder check, so taps stop reaching the weapon even when there is no holder
  // to move.
  _isCombatStance = false;
  WeaponRoot* weapon = currentWeapon.Get();
  if (weapon) weapon->ResetAnimation();
  rs::Transform* holder = weaponRotationRoot.Get();
  auto& tweens = GetWorld().System<rs::tween::TweenSystem>();
  if (!holder) return;
  tweens.KillTweensOf(*holder);
  const glm::vec3 rotation = weapon ? weapon->stance.weaponUpgradeStanceRotation : glm::vec3(0.0f);
  const glm::vec3 offset = weapon ? weapon->stance.weaponUpgradeStanceOffset : glm::vec3(0.0f);
  tweens.RotateLocal(*holder, rotation, kStanceSeconds).SetUpdate(true);
  // The offset is added to the resting position, not the current one, so reopening never drifts:
  // rest at 1 and offset 0.2 give 1.2 each time.
  tweens.MoveLocal(*holder, _weaponRotationRootAwake + offset, kStanceSeconds).SetUpdate(true);
}

void PlayerGunController::CombatStance() {
  _isCombatStance = true;
  rs::Transform* holder = weaponRotationRoot.Get();
  auto& tweens = GetWorld().System<rs::tween::TweenSystem>();
  if (!holder) return;
  tweens.KillTweensOf(*holder);
  tweens.RotateLocal(*holder, glm::quat(1, 0, 0, 0), kStanceSeconds).SetUpdate(true);
  tweens.MoveLocal(*holder, _weaponRotationRootAwake, kStanceSeconds).SetUpdate(true);
}

void PlayerGunController::OnWeaponFired(glm::vec3 point) {
  rs::Transform* holder = weaponRotationRoot.Get();
  auto& tweens = GetWorld().System<rs::tween::TweenSystem>();
  if (!holder) return;
  // A shot at the holder's own position gives a zero direction, and LookRotation then keeps the
  // present rotation.
  const glm::vec3 dir = DirectionTowards(holder->Position(), point);
  tweens.KillTweensOf(*holder);
  // Without SetUpdate(true), unlike the stance turns, this one follows the game clock and slows
  // with it. The holder stays turned to the shot until another shot or stance moves it.
  tweens.Rotate(*holder, LookRotation(dir, holder->Rotation()), kFaceShotSeconds);
}

}  // namespace game
