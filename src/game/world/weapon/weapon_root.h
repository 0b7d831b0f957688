#pragma once
// The weapon in the player's hand: fire cooldown, tap against automatic fire, the magazine with
// its rockets every k-th shot, reload and bolt cycles on the real clock, recoil, haptic tick and
// camera shake. It also shows one part per part type and takes each shown part's numbers from
// the weapon configuration.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <map>
#include <vector>

#include "game/content/keys/weapon_key.h"
#include "game/content/keys/weapon_part_type.h"
#include "game/world/projectile/projectile_args.h"
#include "game/world/weapon/weapon_stats.h"
#include "game/world/weapon/weapon_tuning.h"
#include "platform/core/event.h"
#include "platform/core/scene_object.h"

namespace rs {
class CameraShakeSource;
namespace anim {
class Animator;
}
}  // namespace rs

namespace game {

class GameSignals;
class IProjectileHandler;
class UpgradeSlotUIRef;
class WeaponConfig;
class WeaponPart;

class WeaponRoot : public rs::Component {
 public:
  // The reload and bolt timings add these fixed real-time margins to the authored lengths.
  static constexpr float kAnimationStartDelay = 0.3f;
  static constexpr float kCycleMargin = 0.5f;

  WeaponKey weaponKey = WeaponKey::NONE;
  // Once per shot with the aimed point; the parts and the gun controller listen.
  rs::Event<glm::vec3> OnWeaponFired;
  std::vector<rs::Ref<WeaponPart>> weaponParts;
  rs::Ref<rs::Transform> tempMuzzle;  // where projectiles start
  rs::Ref<rs::CameraShakeSource> cameraImpulseSource;
  std::vector<int32_t> activatedWeaponParts;
  WeaponStanceTuning stance;  // how it stands on the upgrade screen
  WeaponStats weaponStats;
  ProjectileArgs projectileArgs;
  ProjectileArgs rocketArgs;
  rs::Ref<rs::anim::Animator> gunAnimator;  // optional

  void Init(rs::Ref<IProjectileHandler> projectileHandler, rs::Ref<WeaponConfig> weaponConfig,
            rs::Ref<GameSignals> gameSignals);
  void Inject(rs::di::Resolver& resolver) override;

  void OnTapDown(glm::vec3 point);
  void OnTapHold(glm::vec3 point);
  void OnTapUp(glm::vec3 point);
  void Fire(glm::vec3 point);

  void ActivatePart(WeaponPartType weaponPartType, int partIndex, bool activateAnimation);
  void ActivateDefault();
  // Entry `index` of the parts of that type; null when the weapon has none of that type.
  WeaponPart* GetWeaponPart(WeaponPartType weaponPartType, int index) const;
  UpgradeSlotUIRef* GetWeaponUpgradeSlotUIRef(WeaponPartType weaponPartType) const;
  void SetLocalPosition(const glm::vec3& localPos, const glm::quat& localRot);
  void ResetAnimation();
  void CameraImpulse(float force);

  bool isReloading() const { return _isReloading; }
  int32_t ammoCount() const { return weaponStats.magazineCapacity() - _weaponShotAmount; }
  int32_t weaponFiredAmount() const { return _weaponShotAmount; }
  bool shouldReload() const { return _weaponShotAmount >= weaponStats.magazineCapacity(); }

 protected:
  void OnCreate() override;

 private:
  // The steps of a shot, in order.
  bool CanFire(float now) const;
  void ShotFeedback();
  void CountShot(float now);
  void SnapToRestPose();
  bool ShotIsRocket() const;
  void Launch(glm::vec3 point);
  void Recoil();
  void StartCycleAfterShot();
  // The steps of showing a part.
  void ShowOnlyPart(const std::vector<rs::Ref<WeaponPart>>& parts, int partIndex, bool activateAnimation);
  void ApplyPartOverride(WeaponPartType weaponPartType, int partIndex);

  void StartCycle(const char* trigger, float length, void (WeaponRoot::*end)());
  void PlayCycleAnimation(const char* trigger);
  void EndCycle() { (this->*_cycleEnd)(); }
  void ReloadEnd();
  void BoltEnd();
  void StopAnimator();
  void KillTweens();
  void TweenToRestPose();

  std::map<WeaponPartType, std::vector<rs::Ref<WeaponPart>>> _cachedWeaponParts;
  glm::vec3 _awakeLocalPosition{0.0f};
  glm::quat _awakeLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
  rs::Ref<IProjectileHandler> _projectileHandler;
  rs::Ref<GameSignals> _gameSignals;
  float _nextValidFireTime = 0.0f;
  rs::Ref<WeaponConfig> _weaponConfig;
  int32_t _weaponShotAmount = 0;
  bool _isReloading = false;
  // The cycle running (one at a time: no shot starts while it lasts). Kept here so its delayed
  // calls capture only a Ref, which fits std::function's own storage: a shot allocates nothing.
  const char* _cycleTrigger = nullptr;
  void (WeaponRoot::*_cycleEnd)() = nullptr;
};

}  // namespace game
