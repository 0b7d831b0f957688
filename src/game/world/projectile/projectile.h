#pragma once
// A fired bullet: flies straight at its own random deflection, casts a ray ahead on every
// physics step, and on its first hit hides, sparks, gives a loose body a short delayed push,
// damages the nearest IDamageable on or above the collider and removes itself a second later.
// A bullet its handler fired goes back to the handler's pool instead of being destroyed, so
// steady fire allocates nothing. Rockets derive from it and replace the firing and the flight.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "game/content/keys/projectile_key.h"
#include "game/world/projectile/projectile_args.h"
#include "game/world/projectile/projectile_tuning.h"
#include "game/world/target/i_landing_point.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace rs {
class MeshRenderer;
class ParticleSystem;
}  // namespace rs

namespace rs::physics {
class RigidBody;
struct RaycastHit;
}  // namespace rs::physics

namespace game {

class ProjectileHandler;

class Projectile : public rs::Component, public ILandingPoint {
 public:
  static constexpr float kLifetime = 5.0f;        // game seconds an unhit projectile flies
  static constexpr float kRemoveAfterHit = 1.0f;  // game seconds, lets the hit effect play
  static constexpr float kPushDelay = 0.1f;       // real seconds from hit to the body's push
  static constexpr float kPushForce = 100.0f;
  static constexpr float kPushRadius = 5.0f;

  // Authored parts of the template.
  rs::Ref<rs::ParticleSystem> hitParticle;
  rs::Ref<rs::ParticleSystem> decalParticle;  // rockets only
  rs::Ref<rs::MeshRenderer> visual;
  ProjectileKey key = ProjectileKey::NONE;
  // A bullet template's values; a rocket's stay at zero. tuning.tracerLength is the tracer
  // trailing the visual's tip (0: the visual keeps its size); it grows from the muzzle as the
  // projectile flies, so it never reaches back past the gun to the eye.
  BulletTuning tuning;

  bool hasFired() const { return _hasFired; }
  bool hasHit() const { return _hasHit; }
  const ProjectileArgs& CurrentArgs() const { return _currentArgs; }
  const glm::vec3& MovementDir() const { return _movementDir; }
  // Where its ray met what it hurts, during the damage call of a direct hit only.
  const glm::vec3* LandingPoint() const override { return _landing; }

  // Starts the flight towards `target` with this shot's parameters.
  virtual void Fire(const glm::vec3& target, const ProjectileArgs& projectileArgs);

  // Where the bullet goes when it is done: back to `handler`'s pool rather than destroyed.
  void ReturnTo(ProjectileHandler& handler);
  // Hides the projectile and ends every Ref to it and its parts, as destroying would; its own
  // Refs to its parts are made anew.
  void PutAway();
  // Back to how the template made it, unfired, for the pool to fire again.
  void Rearm();

 protected:
  void OnCreate() override;
  void FixedUpdate() override;

  // Reports an authored part the template lacks; true when it is there.
  bool RequirePart(bool present, const char* part) const;
  // Hides the model and plays the hit effect, turned to look along `normal` when given.
  void ShowHit(const glm::vec3* normal);

  ProjectileArgs _currentArgs;
  bool _hasFired = false;
  bool _hasHit = false;

 private:
  void OnHit(const rs::physics::RaycastHit& hit);
  // Back to the pool when there is one, else destroyed.
  void Remove();

  void GrowTracer();

  glm::vec3 _movementDir{0.0f};
  double _autoDestroyTime = 0.0;  // game clock
  float _travelled = 0.0f;
  double _removeTime = 0.0;  // game clock, once hit
  rs::Ref<ProjectileHandler> _handler;
  rs::Ref<rs::physics::RigidBody> _pushed;  // the loose body hit, pushed a moment later
  glm::vec3 _pushNormal{0.0f};
  const glm::vec3* _landing = nullptr;
  glm::quat _hitParticleRotation{1.0f, 0.0f, 0.0f, 0.0f};  // the effect's own, turned by each hit
};

}  // namespace game
