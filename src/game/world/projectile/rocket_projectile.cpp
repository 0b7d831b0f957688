#include "game/world/projectile/rocket_projectile.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <cmath>

#include "game/world/damage/game_utils.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/haptics/haptics.h"
#include "platform/log/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/raycast_hit.h"
#include "platform/render/particle_system.h"

namespace game {

void RocketProjectile::OnCreate() {
  Projectile::OnCreate();
  RequirePart(static_cast<bool>(decalParticle), "decalParticle");
}

void RocketProjectile::Fire(const glm::vec3& target, const ProjectileArgs& projectileArgs) {
  // No deflection, no time-out and no turn: the first step aims it along the arc.
  _hasFired = true;
  _currentMovementTime = 0.0f;
  _targetPos = target;
  _currentArgs = projectileArgs;
  _startPos = _prevPos = GetTransform().Position();
  _distanceToTarget = glm::distance(_startPos, target);
  _calculatedSpeed = projectileArgs.speed / _distanceToTarget;
  // It could never reach its target (no speed) or has no way to go (fired at its own muzzle):
  // it bursts on its first step, so it always ends.
  if (!(projectileArgs.speed > 0.0f))
    rs::log::Error("Rocket fired at speed {}; it bursts at the muzzle", projectileArgs.speed);
  if (!(_calculatedSpeed > 0.0f) || !std::isfinite(_calculatedSpeed)) _calculatedSpeed = kBurstAtOnce;
}

float RocketProjectile::GetHeightFromLerp(float ratio) const {
  return std::sin(ratio * glm::pi<float>()) / (1.0f / rocketTuning.movementAmplitude);
}

void RocketProjectile::FixedUpdate() {
  if (_hasHit || !_hasFired) return;
  rs::World& world = GetWorld();
  rs::Transform& transform = GetTransform();
  const float step = world.GetClock().PhysicsStep();
  if (_calculatedSpeed == kBurstAtOnce) {
    _hasHit = true;
    OnHitEmpty();
    return;
  }

  rs::physics::RaycastHit hit;
  const auto& physics = world.System<rs::physics::PhysicsSystem>();
  if (physics.Raycast(transform.Position(), transform.Forward(), step * _currentArgs.speed, hit)) {
    _hasHit = true;
    OnHit(hit);
  }

  // The straight line stops at the target but the sine runs on, so past it the rocket sinks.
  const float t = _currentMovementTime;
  const glm::vec3 onLine = glm::mix(_startPos, _targetPos, glm::clamp(t, 0.0f, 1.0f));
  transform.SetPosition(onLine + glm::vec3(0.0f, 1.0f, 0.0f) * GetHeightFromLerp(t));
  transform.LookAt(transform.Position() + (transform.Position() - _prevPos));
  _currentMovementTime += step * _calculatedSpeed;

  if (!_hasHit && _currentMovementTime > kAirBurstProgress) {
    _hasHit = true;
    OnHitEmpty();
  }
  _prevPos = transform.Position();
}

void RocketProjectile::OnHit(const rs::physics::RaycastHit& hit) {
  ShowHit(&hit.normal);
  if (rs::ParticleSystem* decal = decalParticle.Get()) {
    // The scorch stays on what was hit after the rocket is gone.
    rs::Transform& decalTransform = decal->GetTransform();
    if (rs::physics::Collider* collider = hit.collider.Get())
      decalTransform.SetParent(&collider->GetTransform(), /*worldPositionStays=*/true);
    decalTransform.SetPosition(hit.point + hit.normal * kDecalLift);
    decalTransform.LookAt(decalTransform.Position() + hit.normal);
    decal->Play();
  }
  HitMeWithYourBestShot(hit.point);
  GetWorld().Destroy(Object(), kRemoveAfterHit);
}

void RocketProjectile::OnHitEmpty() {
  ShowHit(nullptr);
  HitMeWithYourBestShot(GetTransform().Position());
  rs::World& world = GetWorld();
  if (rs::ParticleSystem* decal = decalParticle.Get()) world.Destroy(decal->Object(), kDecalLifetime);
  world.Destroy(Object(), kRemoveAfterHit);
}

void RocketProjectile::HitMeWithYourBestShot(const glm::vec3& point) {
  rs::World& world = GetWorld();
  world.System<rs::Haptics>().MediumImpact();
  GameUtils::ExplosiveDamage(point, static_cast<float>(_currentArgs.damage()), _currentArgs.splashRadius,
                             rocketTuning.damageFallOffScale, Object(), /*ignoreSameSources=*/true);
}

}  // namespace game
