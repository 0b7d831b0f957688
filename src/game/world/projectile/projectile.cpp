/*
 * Flies a projectile in fixed physics steps and plays out its single hit. Fire sets the direction
 * and the expiry time; FixedUpdate then casts, moves and grows the tracer until a ray hits or the
 * time runs out. A hit switches the object to a waiting state in which it only counts down to
 * Remove, which hands it to its handler or destroys it. For reuse the handler calls PutAway, later
 * Rearm, then Fire again, so state that a flight changes must be reset in one of these.
 */
#include "game/world/projectile/projectile.h"

#include <glm/geometric.hpp>

#include <algorithm>

#include "game/content/sound/play_sound.h"
#include "game/world/damage/i_damageable.h"
#include "game/world/projectile/projectile_handler.h"
#include "game/world/target/hit_surface.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/log/check.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/raycast_hit.h"
#include "platform/physics/rigid_body.h"
#include "platform/random/random.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/tween/tween_system.h"

namespace game {

namespace {

// Below this distance to the target the direction becomes zero, which avoids dividing by a length
// near zero.
constexpr float kSameSpot = 0.00001f;
const glm::vec3 kUp{0.0f, 1.0f, 0.0f};

}  // namespace

void Projectile::OnCreate() {
  RequirePart(static_cast<bool>(visual), "visual");
  // Kept because ShowHit turns the effect to the surface; Rearm puts this rotation back before the
  // next flight.
  if (RequirePart(static_cast<bool>(hitParticle), "hitParticle"))
    _hitParticleRotation = hitParticle->GetTransform().LocalRotation();
}

void Projectile::ReturnTo(ProjectileHandler& handler) { _handler = &handler; }

void Projectile::PutAway() {
  // The plain pointers are read first, because Renew empties the Refs to the object and its parts,
  // this projectile's own included. They are then assigned back as fresh Refs.
  rs::MeshRenderer* model = visual.Get();
  rs::ParticleSystem* hit = hitParticle.Get();
  rs::ParticleSystem* decal = decalParticle.Get();
  rs::SceneObject& object = Object();
  object.SetActive(false);
  object.Renew();
  visual = model;
  hitParticle = hit;
  decalParticle = decal;
}

void Projectile::Rearm() {
  _hasFired = false;
  _hasHit = false;
  if (rs::MeshRenderer* model = visual.Get()) model->SetEnabled(true);
  if (rs::ParticleSystem* effect = hitParticle.Get()) {
    // Clears leftover particles as well, so a reused projectile does not carry sparks from its
    // last hit to the muzzle.
    effect->Stop(/*withChildren=*/true, /*clear=*/true);
    effect->GetTransform().SetLocalRotation(_hitParticleRotation);
  }
}

void Projectile::Remove() {
  if (ProjectileHandler* handler = _handler.Get())
    handler->PutAway(*this);
  else
    GetWorld().Destroy(Object());
}

bool Projectile::RequirePart(bool present, const char* part) const {
  RS_CHECK(present, "Projectile template '{}' has no {}", Object().Name(), part);
  return present;
}

void Projectile::Fire(const glm::vec3& target, const ProjectileArgs& projectileArgs) {
  _currentArgs = projectileArgs;
  _hasFired = true;
  _autoDestroyTime = GetWorld().GetClock().GameTime() + kLifetime;

  rs::Transform& transform = GetTransform();
  const glm::vec3 toTarget = target - transform.Position();
  const float distance = glm::length(toTarget);
  const glm::vec3 dir = distance > kSameSpot ? toTarget / distance : glm::vec3(0.0f);

  // Drawn in this order so a seed replays the same spread.
  rs::Random& random = rs::Random::Shared();
  const float ex = random.Range(-projectileArgs.projectileError.x, projectileArgs.projectileError.x);
  const float ey = random.Range(-projectileArgs.projectileError.y, projectileArgs.projectileError.y);
  const float s = random.Range(projectileArgs.projectileErrorMinMax.x, projectileArgs.projectileErrorMinMax.y);
  // Sideways relative to the flight. With dir (0, 0, -1) this is (1, 0, 0); ex 0.1, ey 0.05 and s
  // 2 then give a movement of (0.2, 0.1, -1), about 1.02 long.
  const glm::vec3 side = glm::cross(dir, kUp);
  // Not renormalised: a deflected projectile is a little faster, as tuned.
  _movementDir = dir + (side * ex + kUp * ey) * s;
  transform.LookAt(transform.Position() + _movementDir, kUp);
  _travelled = 0.0f;
  GrowTracer();
}

void Projectile::GrowTracer() {
  rs::MeshRenderer* renderer = visual.Get();
  if (!renderer || tuning.tracerLength <= 0.0f || _hasHit) return;
  // Not drawn before it has left the muzzle: a tracer of no length would be a flat disc there.
  renderer->SetEnabled(_travelled > 0.0f);
  // Scales the visual by the share of the tracer that fits in the distance flown: a length of 2
  // after 0.5 units gives 0.25, and full size from 2 units on. The lower bound keeps the scale off
  // zero.
  const float grown = std::clamp(_travelled / tuning.tracerLength, 0.001f, 1.0f);
  renderer->GetTransform().SetLocalScale({1.0f, 1.0f, grown});
}

void Projectile::FixedUpdate() {
  if (!_hasFired) return;
  rs::World& world = GetWorld();
  const double now = world.GetClock().GameTime();
  // Tested before the lifetime, so a hit late in the flight still gets its full second for the
  // effect to play.
  if (_hasHit) {
    if (now >= _removeTime) Remove();
    return;
  }
  if (now > _autoDestroyTime) {
    Remove();
    return;
  }

  rs::Transform& transform = GetTransform();
  const float travel = world.GetClock().PhysicsStep() * _currentArgs.speed;
  const float length = glm::length(_movementDir);
  if (length > 0.0f) {
    rs::physics::RaycastHit hit;
    if (world.System<rs::physics::PhysicsSystem>().Raycast(transform.Position(), _movementDir / length, travel, hit)) {
      // Set before the hit is handled and before GrowTracer runs below, which would otherwise
      // switch the model that ShowHit has just hidden back on.
      _hasHit = true;
      OnHit(hit);
    }
  }
  // The step of the hit still moves; from then on the projectile stays put.
  transform.SetPosition(transform.Position() + _movementDir * travel);
  // The direction is not of unit length, so the distance flown includes it: a travel of 1 with a
  // length of 1.02 adds 1.02.
  _travelled += travel * length;
  GrowTracer();
}

void Projectile::ShowHit(const glm::vec3* normal) {
  if (rs::MeshRenderer* model = visual.Get()) model->SetEnabled(false);
  if (rs::ParticleSystem* effect = hitParticle.Get()) {
    rs::Transform& effectTransform = effect->GetTransform();
    if (normal) effectTransform.LookAt(effectTransform.Position() + *normal);
    effect->Play();
  }
}

void Projectile::OnHit(const rs::physics::RaycastHit& hit) {
  ShowHit(&hit.normal);

  rs::World& world = GetWorld();
  if (rs::physics::RigidBody* body = hit.rigidBody.Get()) {
    // Real time, so a slow-motion kill still gets its push promptly.
    // The call keeps only `this` (small enough to live inside the callback, so a hit
    // allocates nothing); the projectile keeps what was hit, since it hits once.
    _pushed = body;
    // The blast centre lies one normal out from the projectile's resting place, so the force
    // drives the body away from the side that was struck. If the body is gone when the delay ends,
    // its Ref is empty and nothing is pushed.
    _pushNormal = hit.normal;
    world.System<rs::tween::TweenSystem>().DelayedCall(
        kPushDelay,
        [this] {
          if (rs::physics::RigidBody* target = _pushed.Get())
            target->AddExplosionForce(kPushForce, GetTransform().Position() + _pushNormal, kPushRadius, 0.0f,
                                      rs::physics::ForceMode::Impulse);
        },
        rs::tween::TweenTarget(*this), rs::tween::TweenClock::Real);
  }

  if (rs::physics::Collider* collider = hit.collider.Get()) {
    if (std::string_view sound = HitSoundOf(collider->Object()); !sound.empty()) PlaySoundAt(world, sound, hit.point);
    if (IDamageable* damageable = collider->Object().GetComponentInParent<IDamageable>()) {
      // Points into the caller's hit record, so it is valid only while TakeDamage runs and must be
      // cleared straight after. The damaged object can read it through LandingPoint.
      _landing = &hit.point;
      damageable->TakeDamage(_currentArgs.damage(), &Object());
      _landing = nullptr;
    }
  }

  _removeTime = world.GetClock().GameTime() + kRemoveAfterHit;
}

}  // namespace game
