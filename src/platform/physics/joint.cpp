#include "platform/physics/joint.h"

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigid_body.h"

namespace rs::physics {
namespace {

constexpr int kAnchorIterations = 2;

// A frame whose first axis is `axis` and second `swingAxis` (made perpendicular).
glm::quat AxisFrame(const glm::vec3& axis, const glm::vec3& swingAxis) {
  const glm::vec3 x = glm::normalize(axis);
  glm::vec3 y = swingAxis - x * glm::dot(swingAxis, x);
  // A swing axis parallel to the axis leaves almost nothing after the projection, so y stands in,
  // or x when the axis lies within about 26 degrees of y.
  if (glm::dot(y, y) < 1e-8f) y = std::abs(x.y) < 0.9f ? glm::vec3(0, 1, 0) - x * x.y : glm::vec3(1, 0, 0) - x * x.x;
  y = glm::normalize(y);
  const glm::vec3 z = glm::cross(x, y);
  return glm::quat_cast(glm::mat3(x, y, z));
}

// The frame in a body's Bullet frame (centre of mass), from the object's rotated frame.
btTransform InBody(const PhysicsBody& body, const glm::vec3& position, const glm::quat& rotation) {
  // Bullet's origin is the centre of mass, so only the position shifts; the rotation is the same
  // in both frames.
  return ToBt(position - body.CenterOfMassOffset(), rotation);
}

}  // namespace

Joint::Joint() = default;
Joint::~Joint() = default;

void Joint::Connect(RigidBody& connected, JointType type, const glm::vec3& anchor, const glm::vec3& axis,
                    const glm::vec3& swingAxis, const JointLimits& limits) {
  // Build returns early while a constraint exists, so the old one must go or the new frames and
  // limits would not take effect.
  Drop();
  _connected = Ref<RigidBody>(&connected);
  _type = type;
  _limits = limits;
  // Bullet hinges turn about their frame's z; cone-twists twist about x.
  glm::quat localFrame = AxisFrame(axis, swingAxis);
  // A quarter turn about y carries the frame's z onto its former x, which is the joint axis.
  if (type == JointType::Hinge) localFrame = localFrame * glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
  const Transform& a = GetTransform();
  const Transform& b = connected.GetTransform();
  const glm::vec3 worldAnchor = a.TransformPoint(anchor);
  const glm::quat worldFrame = a.Rotation() * localFrame;
  // Only position and rotation are undone, not scale, because the Bullet body's frame has none.
  _framePosA = glm::inverse(a.Rotation()) * (worldAnchor - a.Position());
  _frameRotA = localFrame;
  _framePosB = glm::inverse(b.Rotation()) * (worldAnchor - b.Position());
  // Both frames describe the same world frame, so the pose at this moment is the joint's zero
  // angle, from which the limits are measured.
  _frameRotB = glm::inverse(b.Rotation()) * worldFrame;
  _configured = true;
  if (_registered) Build();
}

void Joint::OnEnable() {
  if (PhysicsSystem* system = PhysicsSystem::Require(Object())) {
    _registered = true;
    system->Attach(*this);
  }
}

void Joint::OnDisable() {
  if (!_registered) return;
  _registered = false;
  if (PhysicsSystem* system = Object().GetWorld().FindSystem<PhysicsSystem>()) system->Detach(*this);
}

bool Joint::Uses(const PhysicsBody& body) const { return _constraint && (_bodyA == &body || _bodyB == &body); }

bool Joint::Build() {
  if (_constraint) return true;
  if (!_configured || !_registered) return false;
  RigidBody* own = Object().GetComponent<RigidBody>();
  RigidBody* other = _connected.Get();
  if (!own || !other || !own->_body || !other->_body || own == other) return false;
  PhysicsBody& a = *own->_body;
  PhysicsBody& b = *other->_body;
  const btTransform frameA = InBody(a, _framePosA, _frameRotA);
  const btTransform frameB = InBody(b, _framePosB, _frameRotB);
  if (_type == JointType::Hinge) {
    auto hinge = std::make_unique<btHingeConstraint>(a.Bt(), b.Bt(), frameA, frameB);
    hinge->setLimit(_limits.low, _limits.high, 0.9f, 0.3f, 1.0f);
    _constraint = std::move(hinge);
  } else {
    auto cone = std::make_unique<btConeTwistConstraint>(a.Bt(), b.Bt(), frameA, frameB);
    // Bullet's first swing span is about the frame's z, the second about its y (our swing axis).
    cone->setLimit(_limits.swing2, _limits.swing1, _limits.twist, 0.9f, 0.3f, 1.0f);
    _constraint = std::move(cone);
  }
  _anchorOnly = std::make_unique<btPoint2PointConstraint>(a.Bt(), b.Bt(), frameA.getOrigin(), frameB.getOrigin());
  // It serves while something else holds both bodies (a pinned puppet's drives), so the anchor
  // has little to correct: two of the solver's passes keep it within a few millimetres.
  _anchorOnly->setOverrideNumSolverIterations(kAnchorIterations);
  _bodyA = &a;
  _bodyB = &b;
  FollowKinds();
  return true;
}

void Joint::FollowKinds() {
  // Between two kinematic bodies a joint has nothing to hold. It leaves Bullet's world rather
  // than staying in it switched off: the solver sorts and walks every constraint of the world
  // for each island, so a resting crowd's switched-off joints cost the awake ones' islands.
  if (!_constraint) return;
  btTypedConstraint* wanted = nullptr;
  if (_bodyA->IsDynamic() || _bodyB->IsDynamic()) wanted = _limited ? _constraint.get() : _anchorOnly.get();
  if (wanted == _inBulletWorld) return;
  btDiscreteDynamicsWorld& world = _bodyA->System().BtWorld();
  if (_inBulletWorld) world.removeConstraint(_inBulletWorld);
  if (wanted) world.addConstraint(wanted, /*disableCollisionsBetweenLinkedBodies=*/true);
  _inBulletWorld = wanted;
}

void Joint::SetLimited(bool limited) {
  if (limited == _limited) return;
  _limited = limited;
  FollowKinds();
}

void Joint::Drop() {
  if (!_constraint) return;
  if (_inBulletWorld) _bodyA->System().BtWorld().removeConstraint(_inBulletWorld);
  _inBulletWorld = nullptr;
  _constraint.reset();
  _anchorOnly.reset();
  _bodyA = _bodyB = nullptr;
}

}  // namespace rs::physics
