#include "platform/puppet/puppet.h"

#include <algorithm>

#include "platform/core/world.h"
#include "platform/physics/joint.h"
#include "platform/physics/physics_system.h"
#include "platform/puppet/drive.h"

namespace rs::puppet {
namespace {

bool Over(const glm::vec3& v, float cap) { return glm::dot(v, v) > cap * cap; }

}  // namespace

void Puppet::SetMode(PuppetMode mode) {
  _mode = mode;
  _resting = false;
  ApplyMode();
}

Muscle* Puppet::FindMuscle(std::string_view part) {
  for (Muscle& m : muscles)
    if (m.name.find(part) != std::string::npos) return &m;
  return nullptr;
}

void Puppet::Wake() {
  _awakeFor = wakeSeconds;
  SetResting(false);
}

bool Puppet::ShouldRest() const {
  const Transform* eye = viewer.Get();
  if (_mode != PuppetMode::Active || !eye || restDistance <= 0.0f || _awakeFor > 0.0f || pinWeight < 1.0f) return false;
  // The pelvis is where the puppet is seen, wherever its root object has stayed.
  const Transform* pelvis = muscles.empty() ? nullptr : muscles.front().transform.Get();
  return Over((pelvis ? pelvis->Position() : GetTransform().Position()) - eye->Position(), restDistance);
}

void Puppet::SetResting(bool resting) {
  if (resting == _resting) return;
  _resting = resting;
  ApplyMode();
}

void Puppet::Start() { ApplyMode(); }

void Puppet::LimitJoints(bool limited) {
  if (limited == _jointsLimited) return;
  _jointsLimited = limited;
  for (Muscle& m : muscles)
    if (physics::Joint* joint = m.joint.Get()) joint->SetLimited(limited);
}

void Puppet::OnDisable() { _limbsApart = false; }

void Puppet::KeepLimbsApart() {
  // The joints hold the limbs in place; contacts between them would only fight the joints.
  // One family per puppet (its slot is unique among the living) keeps the pairs out entirely.
  _limbsApart = true;
  for (Muscle& m : muscles)
    if (physics::RigidBody* body = m.rigidBody.Get()) body->SetCollisionFamily(Slot());
}

void Puppet::ApplyMode() {
  if (Kinematic()) FollowTargets();
  for (Muscle& m : muscles)
    if (physics::RigidBody* body = m.rigidBody.Get()) body->SetKinematic(Kinematic());
}

void Puppet::FollowTargets() {
  for (Muscle& m : muscles) {
    Transform* body = m.transform.Get();
    const Transform* bone = m.target.Get();
    if (body && bone) body->SetPositionAndRotation(bone->Position(), bone->Rotation() * m.targetOffset);
  }
}

void Puppet::ReadTargets(float dt) {
  _targets.resize(muscles.size());
  for (size_t i = 0; i < muscles.size(); ++i) {
    const Transform* bone = muscles[i].target.Get();
    TargetPose& t = _targets[i];
    if (!bone) {
      t.valid = false;
      continue;
    }
    const glm::vec3 position = bone->Position();
    const glm::quat rotation = bone->Rotation() * muscles[i].targetOffset;
    // The bone's own motion is what the body should match once it has caught up; a body on
    // its bone does not need it (the pose is still kept, for the first step after a wake).
    if (!Kinematic()) {
      t.velocity = t.valid && dt > 0.0f ? (position - t.position) / dt : glm::vec3(0.0f);
      t.angularVelocity = t.valid && dt > 0.0f ? RotationError(rotation, t.rotation) / dt : glm::vec3(0.0f);
    }
    t.position = position;
    t.rotation = rotation;
    t.valid = true;
  }
}

void Puppet::CarryBodiesWithMovedRoot() {
  // The game moving the root body (to stand the animation where the ragdoll lies) moves the
  // whole ragdoll with it, so the joints are not torn.
  if (muscles.empty()) return;
  physics::RigidBody* root = muscles.front().rigidBody.Get();
  Transform* rootTransform = muscles.front().transform.Get();
  if (!root || !rootTransform || !root->IsTeleportPending()) return;
  const glm::vec3 newCentre = rootTransform->Position() + rootTransform->Rotation() * root->LocalCenterOfMass();
  const glm::vec3 delta = newCentre - root->WorldCenterOfMass();
  for (size_t i = 1; i < muscles.size(); ++i)
    if (Transform* t = muscles[i].transform.Get()) t->SetPosition(t->Position() + delta);
}

void Puppet::Drive(float dt) {
  const float pin = std::clamp(pinWeight, 0.0f, 1.0f);
  // A pinned body is held up against gravity as much as it is pinned, so it does not sag.
  const physics::PhysicsSystem* physicsSystem = GetWorld().FindSystem<physics::PhysicsSystem>();
  const glm::vec3 gravity = physicsSystem ? physicsSystem->Gravity() : glm::vec3(0.0f);
  const float spring = std::max(0.0f, muscleSpring);
  const float jointFrequency = std::sqrt(spring * springToStiffness);
  for (size_t i = 0; i < muscles.size(); ++i) {
    Muscle& m = muscles[i];
    physics::RigidBody* body = m.rigidBody.Get();
    Transform* transform = m.transform.Get();
    const TargetPose& target = _targets[i];
    if (!body || !transform || !target.valid || !body->IsDynamic()) continue;
    const glm::quat rotation = transform->Rotation();

    if (pin > 0.0f) {
      const glm::vec3 centre = body->WorldCenterOfMass();
      const glm::vec3 targetCentre = target.position + target.rotation * body->LocalCenterOfMass();
      const glm::vec3 pull =
          StableDrive(targetCentre - centre, target.velocity - body->Velocity(), pinFrequency, damping, dt);
      const glm::vec3 lift = body->UseGravity() ? -gravity * dt : glm::vec3(0.0f);
      body->AddForce(pin * (pull + lift), physics::ForceMode::VelocityChange);
      body->AddTorque(pin * StableDrive(RotationError(target.rotation, rotation),
                                        target.angularVelocity - body->AngularVelocity(), pinFrequency, damping, dt),
                      physics::ForceMode::VelocityChange);
    }

    if (jointFrequency > 0.0f && m.parent >= 0) {
      const Muscle& p = muscles[m.parent];
      physics::RigidBody* parentBody = p.rigidBody.Get();
      const Transform* parentTransform = p.transform.Get();
      const TargetPose& parentTarget = _targets[m.parent];
      if (parentBody && parentTransform && parentTarget.valid) {
        // The animated pose of this joint, taken from where the parent body really is.
        const glm::quat wanted = parentTransform->Rotation() * glm::inverse(parentTarget.rotation) * target.rotation;
        const glm::vec3 relative = body->AngularVelocity() - parentBody->AngularVelocity();
        const glm::vec3 change = StableDrive(RotationError(wanted, rotation), -relative, jointFrequency, damping, dt);
        // Shared by mass so the pair turns about each other and the whole body gets no spin.
        const bool parentMoves = parentBody->IsDynamic();
        const float share = parentMoves ? parentBody->Mass() / (parentBody->Mass() + body->Mass()) : 1.0f;
        body->AddTorque(change * share, physics::ForceMode::VelocityChange);
        if (parentMoves) parentBody->AddTorque(-change * (1.0f - share), physics::ForceMode::VelocityChange);
      }
    }
  }
  for (Muscle& m : muscles) {
    physics::RigidBody* body = m.rigidBody.Get();
    if (!body || !body->IsDynamic()) continue;
    if (const glm::vec3 v = body->Velocity(); Over(v, maxSpeed)) body->SetVelocity(glm::normalize(v) * maxSpeed);
    if (const glm::vec3 w = body->AngularVelocity(); Over(w, maxAngularSpeed))
      body->SetAngularVelocity(glm::normalize(w) * maxAngularSpeed);
  }
}

void Puppet::FixedUpdate() {
  const float dt = GetWorld().GetClock().DeltaTime();
  if (!_limbsApart) KeepLimbsApart();
  _awakeFor = std::max(0.0f, _awakeFor - dt);
  SetResting(ShouldRest());
  ReadTargets(dt);
  if (Kinematic()) {
    FollowTargets();
    return;
  }
  CarryBodiesWithMovedRoot();
  // A fully pinned body turns as its bone does, and so does its parent: the joint's limits
  // have nothing to stop (their rows and angles were a third of a walking crowd's step), its
  // anchor still holds the limbs together. A lowered pin needs the limits, and so does a push.
  LimitJoints(pinWeight < 1.0f || _awakeFor > 0.0f);
  Drive(dt);
}

void Puppet::LateUpdate() {
  if (Kinematic()) FollowTargets();
}

}  // namespace rs::puppet
