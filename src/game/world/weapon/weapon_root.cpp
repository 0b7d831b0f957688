/*
 * Turns taps into shots and keeps the weapon's pose, magazine count and visible parts in step. A
 * tap reaches Fire, which checks cooldown and cycle, counts the shot, launches it, starts the
 * recoil and, when needed, a reload or bolt cycle whose delayed end unlocks firing again. The shot
 * counter ties these together: it picks rockets, gives the ammo left and decides when to reload.
 * ActivatePart is the other way in; it changes the numbers that later shots read. OnCreate has to
 * run first, since it records the rest pose and groups the parts by type.
 */
#include "game/world/weapon/weapon_root.h"

#include "game/content/sound/play_sound.h"
#include "game/content/sound/sound_names.h"

#include <algorithm>

#include "game/content/config/weapon_config.h"
#include "game/content/signals/game_signals.h"
#include "game/world/projectile/i_projectile_handler.h"
#include "game/world/weapon/upgrade_slot_ui_ref.h"
#include "game/world/weapon/weapon_part.h"
#include "platform/animation/animator.h"
#include "platform/core/world.h"
#include "platform/di/container.h"
#include "platform/haptics/haptics.h"
#include "platform/log/log.h"
#include "platform/render/camera_shake_source.h"
#include "platform/tween/tween_system.h"

namespace game {

namespace {
constexpr float kReturnToRestSeconds = 0.1f;
}

void WeaponRoot::Inject(rs::di::Resolver& resolver) {
  Init(resolver.ResolveRef<IProjectileHandler>(), resolver.ResolveRef<WeaponConfig>(),
       resolver.ResolveRef<GameSignals>());
}

void WeaponRoot::Init(rs::Ref<IProjectileHandler> projectileHandler, rs::Ref<WeaponConfig> weaponConfig,
                      rs::Ref<GameSignals> gameSignals) {
  _projectileHandler = projectileHandler;
  _weaponConfig = weaponConfig;
  _gameSignals = gameSignals;
}

void WeaponRoot::OnCreate() {
  if (rs::anim::Animator* animator = gunAnimator.Get()) animator->SetEnabled(false);
  activatedWeaponParts.assign(kWeaponPartTypeCount, 0);
  _awakeLocalPosition = GetTransform().LocalPosition();
  _awakeLocalRotation = GetTransform().LocalRotation();
  for (const rs::Ref<WeaponPart>& ref : weaponParts) {
    WeaponPart* part = ref.Get();
    if (!part) continue;
    part->SetWeaponRoot(this);
    // Indices used later count within this list, in weaponParts order, and a null entry takes
    // none: from A, null, B of one type, B gets index 1.
    _cachedWeaponParts[part->weaponPartType].push_back(ref);
  }
  // What a shot cannot do without; the weapon still fires, from its own position and unshaken.
  if (!tempMuzzle)
    rs::log::Error("{}: the weapon has no tempMuzzle; shots start at the weapon itself", Object().Name());
  if (!cameraImpulseSource)
    rs::log::Error("{}: the weapon has no cameraImpulseSource; shots do not shake the view", Object().Name());
}

void WeaponRoot::OnTapDown(glm::vec3 point) { Fire(point); }

void WeaponRoot::OnTapHold(glm::vec3 point) {
  // Holding adds no rate limit of its own; the cooldown in CanFire spaces the shots.
  if (weaponStats.isAutomatic) Fire(point);
}

void WeaponRoot::OnTapUp(glm::vec3) {}

// The order matters. Counting comes before Launch because ShotIsRocket expects the current shot to
// be included. The snap comes before Launch so the muzzle is read in the rest pose, and before
// Recoil because it kills the weapon's tweens. The cycle comes last, as it tests the new count.
void WeaponRoot::Fire(glm::vec3 point) {
  const float now = static_cast<float>(GetWorld().GetClock().GameTime());
  if (!CanFire(now)) return;
  ShotFeedback();
  CountShot(now);
  SnapToRestPose();
  Launch(point);
  Recoil();
  OnWeaponFired.Raise(point);
  StartCycleAfterShot();
}

// The cooldown is measured in game time, while _isReloading is cleared by a real-time call. The
// flag also covers bolt cocking, so both cycles block firing.
bool WeaponRoot::CanFire(float now) const { return now >= _nextValidFireTime && !_isReloading; }

void WeaponRoot::ShotFeedback() {
  GetWorld().System<rs::Haptics>().MediumImpact();
  CameraImpulse(1.0f);
}

void WeaponRoot::CountShot(float now) {
  // With a cooldown of 0.2, a shot at 10.0 allows the next from 10.2 on, that moment included.
  _nextValidFireTime = now + weaponStats.fireCooldown;
  _weaponShotAmount += 1;
}

// Every shot starts from the rest pose, so recoils never pile up.
void WeaponRoot::SnapToRestPose() {
  // Killed before the pose is set, or a recoil still running would move the weapon off rest again.
  KillTweens();
  GetTransform().SetLocalPose(_awakeLocalPosition, _awakeLocalRotation);
}

// Every k-th shot after the first is a rocket.
bool WeaponRoot::ShotIsRocket() const {
  const int32_t n = _weaponShotAmount;
  const int32_t k = weaponStats.rocketAmmoInterval();
  // With k = 3, shots 4, 7 and 10 of a magazine are rockets. Shot 1 needs its own test because (1
  // - 1) % k is 0, and the k != 0 test both turns rockets off and guards the division.
  return k != 0 && n != 1 && (n - 1) % k == 0;
}

void WeaponRoot::Launch(glm::vec3 point) {
  const bool isRocket = ShotIsRocket();
  const glm::vec3 spawn = tempMuzzle ? tempMuzzle->Position() : GetTransform().Position();
  // Without a handler no projectile leaves, yet the sound still plays and the signal is still
  // raised.
  if (IProjectileHandler* handler = _projectileHandler.Get())
    handler->FireAt(spawn, point, isRocket ? rocketArgs : projectileArgs);
  PlaySoundAt(GetWorld(), isRocket ? sound::kRocketLaunch : sound::ShotSound(weaponKey), spawn);
  if (GameSignals* signals = _gameSignals.Get()) signals->OnPlayerWeaponFired.Raise();
}

// A kick back and up, then the turn eases back to rest.
void WeaponRoot::Recoil() {
  auto& tweens = GetWorld().System<rs::tween::TweenSystem>();
  rs::Transform& transform = GetTransform();
  const WeaponStats& s = weaponStats;
  tweens
      .PunchLocalPosition(transform, s.directionalKnockBack, s.directionalKnockBackDuration,
                          s.directionalKnockBackVibrato, s.directionalKnockBackElasticity)
      .SetEase(s.directionalKnockBackEase);
  // The completion runs later, so it holds a Ref and checks it, in case the weapon is gone by
  // then. If KillTweens cuts the turn short, the rest pose comes back through SnapToRestPose or,
  // after a cycle, TweenToRestPose.
  rs::Ref<WeaponRoot> self(this);
  tweens.RotateLocal(transform, s.rotationalKnockBack, s.rotationalKnockBackDuration)
      .SetEase(s.rotationalKnockBackEase)
      .OnComplete([self] {
        WeaponRoot* weapon = self.Get();
        if (!weapon) return;
        weapon->GetWorld()
            .System<rs::tween::TweenSystem>()
            .RotateLocal(weapon->GetTransform(), weapon->_awakeLocalRotation,
                         weapon->weaponStats.rotationalRecoveryDuration)
            .SetEase(weapon->weaponStats.rotationalRecoveryEase);
      });
}

// An empty magazine reloads; otherwise a bolt-action weapon cocks before the next shot.
void WeaponRoot::StartCycleAfterShot() {
  // Tested first, so the last round of a bolt-action weapon leads to a reload alone. With a
  // capacity of 5, shots 1 to 4 cock and shot 5 reloads.
  if (shouldReload()) {
    _isReloading = true;
    if (GameSignals* signals = _gameSignals.Get()) signals->OnPlayerWeaponReloadStart.Raise();
    StartCycle("Reload", weaponStats.reloadTime, &WeaponRoot::ReloadEnd);
  } else if (weaponStats.isBoltAction) {
    _isReloading = true;
    StartCycle("BoltAction", weaponStats.boltActionCockTime, &WeaponRoot::BoltEnd);
  }
}

// Both cycles run on the real clock: a reload takes as long during a slow motion.
void WeaponRoot::StartCycle(const char* trigger, float length, void (WeaponRoot::*end)()) {
  auto& tweens = GetWorld().System<rs::tween::TweenSystem>();
  // Only the pointer is kept, so the text must outlive the start delay; the string literals passed
  // here do.
  _cycleTrigger = trigger;
  _cycleEnd = end;
  rs::Ref<WeaponRoot> self(this);
  if (gunAnimator) {
    tweens.DelayedCall(
        kAnimationStartDelay,
        [self] {
          if (WeaponRoot* weapon = self.Get()) weapon->PlayCycleAnimation(weapon->_cycleTrigger);
        },
        *this, rs::tween::TweenClock::Real);
  }
  // For a length of 1.5 s the animation is triggered at 0.3 s and the cycle ends at 2.0 s. This
  // call is made with or without an animator, since it is what clears _isReloading.
  tweens.DelayedCall(
      length + kCycleMargin,
      [self] {
        if (WeaponRoot* weapon = self.Get()) weapon->EndCycle();
      },
      *this, rs::tween::TweenClock::Real);
}

void WeaponRoot::PlayCycleAnimation(const char* trigger) {
  // Recoil gets the start delay to play out; whatever is left of it stops here, before the
  // animator is enabled.
  KillTweens();
  rs::anim::Animator* animator = gunAnimator.Get();
  if (!animator) return;
  animator->StopPlayback();
  animator->SetEnabled(true);
  animator->SetTrigger(trigger);
}

void WeaponRoot::ReloadEnd() {
  KillTweens();
  StopAnimator();
  // Zeroed before the signal at the end, so its listeners see a full magazine and isReloading()
  // false. It also restarts the rocket count, making the next shot number 1.
  _weaponShotAmount = 0;
  TweenToRestPose();
  _isReloading = false;
  if (GameSignals* signals = _gameSignals.Get()) signals->OnPlayerWeaponReload.Raise();
}

// Unlike ReloadEnd this keeps the shot count and raises no signal, because cocking adds no
// ammunition.
void WeaponRoot::BoltEnd() {
  KillTweens();
  StopAnimator();
  _isReloading = false;
  TweenToRestPose();
}

void WeaponRoot::StopAnimator() {
  if (rs::anim::Animator* animator = gunAnimator.Get()) {
    animator->StopPlayback();
    animator->SetEnabled(false);
  }
}

void WeaponRoot::KillTweens() { GetWorld().System<rs::tween::TweenSystem>().KillTweensOf(GetTransform()); }

// Both callers kill the old tweens and stop the animator first, so nothing else pulls at the pose.
// A shot fired during this short return simply snaps the weapon to rest.
void WeaponRoot::TweenToRestPose() {
  rs::Transform& transform = GetTransform();
  auto& tweens = GetWorld().System<rs::tween::TweenSystem>();
  tweens.MoveLocal(transform, _awakeLocalPosition, kReturnToRestSeconds);
  tweens.RotateLocal(transform, _awakeLocalRotation, kReturnToRestSeconds);
}

void WeaponRoot::ActivatePart(WeaponPartType weaponPartType, int partIndex, bool activateAnimation) {
  auto it = _cachedWeaponParts.find(weaponPartType);
  // Before OnCreate the cache is empty, so the call ends here and never indexes the still unsized
  // activatedWeaponParts.
  if (it == _cachedWeaponParts.end()) return;
  const std::vector<rs::Ref<WeaponPart>>& parts = it->second;
  ShowOnlyPart(parts, partIndex, activateAnimation);
  // An index outside the row, such as -1, hides the whole row; the weapon's numbers and the
  // recorded index then stay as they were.
  if (partIndex < 0 || partIndex >= static_cast<int>(parts.size())) return;
  ApplyPartOverride(weaponPartType, partIndex);
  activatedWeaponParts[static_cast<size_t>(weaponPartType)] = partIndex;
}

// Parts already as wanted are left alone, so a shown part does not replay its entrance.
void WeaponRoot::ShowOnlyPart(const std::vector<rs::Ref<WeaponPart>>& parts, int partIndex, bool activateAnimation) {
  for (size_t i = 0; i < parts.size(); ++i) {
    WeaponPart* part = parts[i].Get();
    if (!part) continue;
    if (static_cast<int>(i) != partIndex) {
      if (part->isPartActive()) part->DisablePart();
    } else if (!part->isPartActive()) {
      if (activateAnimation)
        part->ActivateWithAnimation();
      else
        part->ActivatePart();
    }
  }
}

// The shown part's number from the weapon configuration: projectiles per shot, spread,
// magazine or launcher size.
void WeaponRoot::ApplyPartOverride(WeaponPartType weaponPartType, int partIndex) {
  const WeaponConfig* config = _weaponConfig.Get();
  const WeaponPartConfig partConfig =
      config ? config->GetWeaponPartConfig(weaponKey, weaponPartType) : WeaponPartConfig{};
  const auto index = static_cast<size_t>(partIndex);
  // An authoring slip (an override list shorter than the row of parts) leaves the number as it is.
  auto apply = [&](const auto& overrides, auto& field) {
    if (index < overrides.size())
      field = overrides[index];
    else
      rs::log::Error("{}: the {} configuration has no override for part {}", Object().Name(),
                     EnumName(partConfig.partType), partIndex);
  };
  // The type comes from the configuration entry, not from the argument. Values replace the field
  // rather than add to it: with magazine overrides 10, 15, 20, part 1 sets the base capacity to
  // 15, however often it is applied. Muzzle and scope write to projectileArgs only, so rockets
  // keep their own count and spread.
  switch (partConfig.partType) {
    case WeaponPartType::MUZZLE:
      apply(partConfig.overrideProjectileCount, projectileArgs.projectileAmount);
      break;
    case WeaponPartType::SCOPE:
      apply(partConfig.overrideProjectileErrorMinMax, projectileArgs.projectileErrorMinMax);
      break;
    case WeaponPartType::MAGAZINE:
      apply(partConfig.overrideMagazine, weaponStats.baseMagazineCapacity);
      break;
    case WeaponPartType::LAUNCHER:
      apply(partConfig.overrideLauncher, weaponStats.launcherCapacity);
      break;
    case WeaponPartType::NONE:
      break;
  }
}

void WeaponRoot::ActivateDefault() {
  for (size_t t = 0; t < kWeaponPartTypeCount; ++t) {
    const auto type = static_cast<WeaponPartType>(t);
    // The first muzzle is shown and the other types get -1, which hides their rows. Types without
    // parts return early in ActivatePart.
    ActivatePart(type, type == WeaponPartType::MUZZLE ? 0 : -1, /*activateAnimation=*/false);
  }
}

WeaponPart* WeaponRoot::GetWeaponPart(WeaponPartType weaponPartType, int index) const {
  auto it = _cachedWeaponParts.find(weaponPartType);
  // The range is checked while the index is still signed; a negative one would turn huge in the
  // cast below.
  if (it == _cachedWeaponParts.end() || index < 0 || index >= static_cast<int>(it->second.size())) return nullptr;
  return it->second[static_cast<size_t>(index)].Get();
}

UpgradeSlotUIRef* WeaponRoot::GetWeaponUpgradeSlotUIRef(WeaponPartType weaponPartType) const {
  std::vector<UpgradeSlotUIRef*> markers;
  // The children are searched anew on each call, and the first marker of the type wins.
  Object().GetComponentsInChildren(markers);
  auto it = std::find_if(markers.begin(), markers.end(),
                         [weaponPartType](const UpgradeSlotUIRef* m) { return m->upgradeSlotType == weaponPartType; });
  return it == markers.end() ? nullptr : *it;
}

void WeaponRoot::SetLocalPosition(const glm::vec3& localPos, const glm::quat& localRot) {
  // The rest pose moves along with the transform; otherwise the next shot would snap the weapon
  // back to its old place.
  _awakeLocalPosition = localPos;
  _awakeLocalRotation = localRot;
  GetTransform().SetLocalPose(localPos, localRot);
}

// Restores the pose but does not end a cycle: _isReloading stays set until the delayed EndCycle
// runs.
void WeaponRoot::ResetAnimation() {
  if (rs::anim::Animator* animator = gunAnimator.Get()) animator->SetEnabled(false);
  GetTransform().SetLocalPose(_awakeLocalPosition, _awakeLocalRotation);
}

void WeaponRoot::CameraImpulse(float force) {
  if (rs::CameraShakeSource* source = cameraImpulseSource.Get()) source->GenerateImpulse(force);
}

}  // namespace game
