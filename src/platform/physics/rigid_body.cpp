/*
 * Keeps a simulated body's settings in plain fields and passes them on to a Bullet body, which
 * this component has only while it is registered. Most setters store the value first and then have
 * the body rebuilt, switched or refiltered, so a value set while unregistered simply stays in its
 * field. Velocities and forces go straight to Bullet and are dropped, not queued, when the body is
 * not dynamic. Float inputs pass a finite check before they are stored or applied.
 */
#include "platform/physics/rigid_body.h"

#include "platform/core/scene_object.h"
#include "platform/log/log.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/explosion.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/valid.h"

namespace rs::physics {

// A body without positive mass is still registered after the error; a kinematic one needs no mass,
// so it raises none.
void RigidBody::OnEnable() {
  if (_mass <= 0.0f && !_kinematic)
    log::Error("Rigid body '{}' has mass {} and cannot move: it stays static", Object().Name(), _mass);
  if (PhysicsSystem* system = PhysicsSystem::Require(Object())) system->Attach(*this);
}

void RigidBody::OnDisable() {
  // The system is reached through the body, so a component that was never attached has nothing to
  // undo.
  if (_body) _body->System().Detach(*this);
}

void RigidBody::Changed() {
  if (_body) _body->Rebuild();
}

void RigidBody::SetMass(float mass) {
  if (!RequireFinite(mass, "mass", Object())) return;
  if (mass <= 0.0f && !_kinematic)
    log::Error("Rigid body '{}' given mass {} cannot move: it stays static", Object().Name(), mass);
  _mass = mass;
  Changed();
}

void RigidBody::SetKinematic(bool kinematic) {
  if (_kinematic == kinematic) return;
  _kinematic = kinematic;
  // SetMass takes zero without an error while the body is kinematic, so the mass is tested again
  // on leaving that state.
  if (!kinematic && _mass <= 0.0f)
    log::Error("Rigid body '{}' has mass {} and cannot move: it stays static", Object().Name(), _mass);
  if (_body) _body->SwitchKind();
}

void RigidBody::SetDetectCollisions(bool detect) {
  if (_detectCollisions == detect) return;
  _detectCollisions = detect;
  Changed();
}

void RigidBody::SetUseGravity(bool use) {
  if (_useGravity == use) return;
  _useGravity = use;
  Changed();
}

void RigidBody::SetDrag(float drag) {
  if (!RequireFinite(drag, "drag", Object())) return;
  // The finite check has to come first: std::max(0, NaN) gives 0, which would hide the bad input,
  // and infinity would pass through. A drag of -1 becomes 0.
  _drag = std::max(0.0f, drag);
  Changed();
}

void RigidBody::SetAngularDrag(float drag) {
  if (!RequireFinite(drag, "angular drag", Object())) return;
  _angularDrag = std::max(0.0f, drag);
  Changed();
}

bool RigidBody::IsDynamic() const { return _body && _body->IsDynamic(); }
bool RigidBody::IsTeleportPending() const { return _body && _body->LocalPoseChanged(); }

glm::vec3 RigidBody::Velocity() const { return _body ? ToGlm(_body->Bt().getLinearVelocity()) : glm::vec3(0.0f); }

void RigidBody::SetVelocity(const glm::vec3& velocity) {
  // Finiteness is tested before IsDynamic, so a bad value is logged even when the body could not
  // have used it.
  if (!RequireFinite(velocity, "velocity", Object()) || !IsDynamic()) return;
  _body->Bt().setLinearVelocity(ToBt(velocity));
  // Bullet does not move a sleeping body, so without this the new velocity would wait until
  // something else woke it.
  _body->Bt().activate(true);
}

glm::vec3 RigidBody::AngularVelocity() const {
  return _body ? ToGlm(_body->Bt().getAngularVelocity()) : glm::vec3(0.0f);
}

void RigidBody::SetAngularVelocity(const glm::vec3& velocity) {
  if (!RequireFinite(velocity, "angular velocity", Object()) || !IsDynamic()) return;
  _body->Bt().setAngularVelocity(ToBt(velocity));
  _body->Bt().activate(true);
}

// Without a body it falls back on the object's position, which agrees with LocalCenterOfMass
// returning zero then.
glm::vec3 RigidBody::WorldCenterOfMass() const {
  if (_body) return ToGlm(_body->Bt().getCenterOfMassPosition());
  return GetTransform().Position();
}

glm::vec3 RigidBody::LocalCenterOfMass() const { return _body ? _body->CenterOfMassOffset() : glm::vec3(0.0f); }

void RigidBody::SetCollisionFamily(uint32_t family) {
  if (_family == family) return;
  _family = family;
  if (_body) _body->RefilterPairs();
}

// False without a body too, so false does not prove that the object is being simulated.
bool RigidBody::IsSleeping() const { return _body && !_body->Bt().isActive(); }

void RigidBody::AddForce(const glm::vec3& force, ForceMode mode) {
  if (!RequireFinite(force, "force", Object()) || !IsDynamic()) return;
  btRigidBody& bt = _body->Bt();
  bt.activate(true);
  switch (mode) {
    case ForceMode::Force:
      bt.applyCentralForce(ToBt(force));
      break;
    case ForceMode::Acceleration:
      // Bullet divides a force by the mass, so multiplying first cancels it: mass 2 and
      // acceleration 3 give a force of 6, and 6 / 2 is 3 again.
      bt.applyCentralForce(ToBt(force * _mass));
      break;
    case ForceMode::Impulse:
      bt.applyCentralImpulse(ToBt(force));
      break;
    case ForceMode::VelocityChange:
      bt.setLinearVelocity(bt.getLinearVelocity() + ToBt(force));
      break;
  }
}

void RigidBody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& position, ForceMode mode) {
  if (!RequireFinite(force, "force", Object()) || !RequireFinite(position, "force position", Object()) || !IsDynamic())
    return;
  btRigidBody& bt = _body->Bt();
  bt.activate(true);
  // Bullet wants the offset from the centre of mass in world axes, not a world point. With the
  // centre at (1, 0, 0), a force (0, 5, 0) at (3, 0, 0) has the arm (2, 0, 0) and adds a torque of
  // (0, 0, 10).
  const btVector3 arm = ToBt(position) - bt.getCenterOfMassPosition();
  switch (mode) {
    case ForceMode::Force:
      bt.applyForce(ToBt(force), arm);
      break;
    case ForceMode::Acceleration:
      bt.applyForce(ToBt(force * _mass), arm);
      break;
    case ForceMode::Impulse:
      bt.applyImpulse(ToBt(force), arm);
      break;
    case ForceMode::VelocityChange:
      // Goes through an impulse because adding to the linear velocity alone would lose the spin
      // that the arm gives.
      bt.applyImpulse(ToBt(force * _mass), arm);
      break;
  }
}

void RigidBody::AddTorque(const glm::vec3& torque, ForceMode mode) {
  if (!RequireFinite(torque, "torque", Object()) || !IsDynamic()) return;
  btRigidBody& bt = _body->Bt();
  bt.activate(true);
  // Acceleration and velocity change ignore the inertia: the world tensor turns them into torque.
  const btMatrix3x3 inertia = bt.getInvInertiaTensorWorld().inverse();
  switch (mode) {
    case ForceMode::Force:
      bt.applyTorque(ToBt(torque));
      break;
    case ForceMode::Acceleration:
      // Bullet multiplies torque by the inverse tensor, which undoes this product: about an axis
      // with inertia 0.5, an acceleration of 4 becomes a torque of 2 and comes out as 4 again.
      bt.applyTorque(inertia * ToBt(torque));
      break;
    case ForceMode::Impulse:
      bt.applyTorqueImpulse(ToBt(torque));
      break;
    case ForceMode::VelocityChange:
      bt.setAngularVelocity(bt.getAngularVelocity() + ToBt(torque));
      break;
  }
}

void RigidBody::AddExplosionForce(float force, const glm::vec3& centre, float radius, float upwardsModifier,
                                  ForceMode mode) {
  // The three scalars share one vector, so a single check and a single log entry cover them.
  if (!RequireFinite(glm::vec3(force, radius, upwardsModifier), "explosion", Object()) ||
      !RequireFinite(centre, "explosion centre", Object()) || !IsDynamic())
    return;
  const glm::vec3 push = ExplosionPush(force, centre, radius, upwardsModifier, WorldCenterOfMass());
  // AddForce wakes the body, so a zero push is skipped to let a sleeping one sleep on.
  if (push != glm::vec3(0.0f)) AddForce(push, mode);
}

}  // namespace rs::physics
