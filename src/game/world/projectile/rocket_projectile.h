#pragma once
// The launcher's rocket: flies a vertical arc from the muzzle to the aimed point and explodes
// where it hits, or in the air once its progress passes 1.2 (below the target's height, as the
// arc sinks past it).
#include <glm/vec3.hpp>

#include "game/world/projectile/projectile.h"

namespace game {

class RocketProjectile : public Projectile {
 public:
  static constexpr float kAirBurstProgress = 1.2f;
  static constexpr float kDecalLift = 0.1f;      // off the surface, so the scorch shows
  static constexpr float kDecalLifetime = 5.0f;  // game seconds after an air burst

  RocketTuning rocketTuning;  // from projectiles.json through the template

  void Fire(const glm::vec3& target, const ProjectileArgs& projectileArgs) override;
  // The arc's height at a progress value: sin(ratio x pi) x rocketTuning.movementAmplitude.
  float GetHeightFromLerp(float ratio) const;

  float CurrentMovementTime() const { return _currentMovementTime; }

 protected:
  void OnCreate() override;
  void FixedUpdate() override;

 private:
  // The speed of a rocket that cannot fly its arc.
  static constexpr float kBurstAtOnce = -1.0f;

  void OnHit(const rs::physics::RaycastHit& hit);
  void OnHitEmpty();
  void HitMeWithYourBestShot(const glm::vec3& point);

  glm::vec3 _startPos{0.0f};
  glm::vec3 _targetPos{0.0f};
  glm::vec3 _prevPos{0.0f};
  float _distanceToTarget = 0.0f;
  float _currentMovementTime = 0.0f;
  float _calculatedSpeed = 0.0f;  // progress per second of physics time
};

}  // namespace game
