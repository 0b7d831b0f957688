#pragma once
// A simulated body for the colliders on the same scene object. Dynamic bodies move their
// transform (after each physics step, and again after the frame's routines if a parent moved
// it); writing the object's own position or rotation teleports the body. A kinematic body
// follows its transform and pushes dynamic bodies out of its way.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/component.h"
#include "platform/physics/force_mode.h"

namespace rs::physics {

class PhysicsBody;

class RigidBody : public Component {
 public:
  float Mass() const { return _mass; }
  // A dynamic body needs a positive mass: zero or less logs an error and leaves it static.
  void SetMass(float mass);
  bool IsKinematic() const { return _kinematic; }
  void SetKinematic(bool kinematic);
  // Off: the body takes part in no contact, ray cast or overlap (it still moves if dynamic).
  bool DetectCollisions() const { return _detectCollisions; }
  void SetDetectCollisions(bool detect);
  bool UseGravity() const { return _useGravity; }
  void SetUseGravity(bool use);
  // Linear and angular damping, per second.
  float Drag() const { return _drag; }
  void SetDrag(float drag);
  float AngularDrag() const { return _angularDrag; }
  void SetAngularDrag(float drag);

  glm::vec3 Velocity() const;
  void SetVelocity(const glm::vec3& velocity);
  glm::vec3 AngularVelocity() const;  // radians per second, world axes
  void SetAngularVelocity(const glm::vec3& velocity);
  glm::vec3 WorldCenterOfMass() const;
  // The centre of mass relative to the object's origin, in its rotated (unscaled) frame.
  glm::vec3 LocalCenterOfMass() const;
  bool IsSleeping() const;

  void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const glm::vec3& force, const glm::vec3& position, ForceMode mode = ForceMode::Force);
  void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
  // See ExplosionPush (explosion.h) for the rule; the push acts at the centre of mass.
  void AddExplosionForce(float force, const glm::vec3& centre, float radius, float upwardsModifier = 0.0f,
                         ForceMode mode = ForceMode::Force);

  // Simulated as a dynamic body now (positive mass, not kinematic, registered).
  bool IsDynamic() const;
  // The object's own position or rotation was written since the body last wrote or read it:
  // the next step moves a dynamic body there.
  bool IsTeleportPending() const;
  // Bodies of one family never touch each other (a ragdoll's own limbs): their pairs are kept out
  // of the broadphase altogether, which is much cheaper than ignoring each pair. 0 is no family.
  void SetCollisionFamily(uint32_t family);
  uint32_t CollisionFamily() const { return _family; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsBody;
  friend class PhysicsSystem;
  friend class Joint;
  void Changed();
  float _mass = 1.0f;
  float _drag = 0.0f;
  float _angularDrag = 0.05f;
  bool _kinematic = false;
  bool _detectCollisions = true;
  uint32_t _family = 0;
  bool _useGravity = true;
  PhysicsBody* _body = nullptr;  // set while registered with the physics system
};

}  // namespace rs::physics
