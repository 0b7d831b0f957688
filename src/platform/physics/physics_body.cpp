/*
 * Turns an object's colliders and rigid body settings into a Bullet body and carries poses between
 * that body and the object's transform. Rebuild makes everything anew, while SwitchKind changes
 * only what depends on the kind. Around each step BeforeStep feeds transform changes to Bullet and
 * AfterStep writes the result back; KeepPose later undoes movement that came from a parent. Every
 * exchange shifts the pose by the centre of mass, and the remembered local pose tells a write by
 * other code from the body's own.
 */
#include "platform/physics/physics_body.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigid_body.h"

namespace rs::physics {
namespace {

// Bullet damps by (1 - d)^dt; a drag of k per second means exp(-k dt).
btScalar BulletDamping(float perSecond) { return 1.0f - std::exp(-std::max(0.0f, perSecond)); }

// Distances under 1e-6 units count as equal. The dot product is taken without its sign because q
// and -q are the same rotation.
bool SamePose(const glm::vec3& p0, const glm::quat& q0, const glm::vec3& p1, const glm::quat& q1) {
  const glm::vec3 d = p0 - p1;
  return glm::dot(d, d) < 1e-12f && std::abs(glm::dot(q0, q1)) > 1.0f - 1e-7f;
}

}  // namespace

PhysicsBody::ParentPose PhysicsBody::ParentPose::Of(const Transform& t) {
  const Transform* parent = t.Parent();
  if (!parent) return {};
  return {parent->LocalToWorld(), parent->Rotation()};
}

// The body starts massless, with the empty shape and outside the world; Rebuild gives it its real
// shape, mass and pose. The user pointer is how contact and filter code gets from a Bullet object
// back to this one.
PhysicsBody::PhysicsBody(PhysicsSystem& system, SceneObject& object, uint32_t id)
    : _system(&system), _object(&object), _id(id) {
  btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, &_empty);
  _bt = std::make_unique<btRigidBody>(info);
  _bt->setUserPointer(this);
}

PhysicsBody::~PhysicsBody() { RemoveFromWorld(); }

// A lone shape used without a compound has no meaningful child index, so an index out of range
// falls back to the first collider.
Collider* PhysicsBody::ColliderAt(int childIndex) const {
  if (_colliders.empty()) return nullptr;
  if (childIndex >= 0 && childIndex < static_cast<int>(_colliders.size())) return _colliders[childIndex];
  return _colliders.front();
}

void PhysicsBody::AddCollider(Collider& collider) {
  if (std::find(_colliders.begin(), _colliders.end(), &collider) == _colliders.end()) _colliders.push_back(&collider);
}

void PhysicsBody::RemoveCollider(Collider& collider) { std::erase(_colliders, &collider); }

void PhysicsBody::SetRigidBody(RigidBody* rigidBody) { _rigidBody = rigidBody; }

// Joints go first, since their constraints refer to the Bullet body. The flag is cleared before
// UpdateDrawnPoseSource, which reads it to decide whether this body still supplies the drawn pose.
void PhysicsBody::RemoveFromWorld() {
  if (!_inWorld) return;
  _system->DropJointsOf(*this);
  _system->BtWorld().removeRigidBody(_bt.get());
  _inWorld = false;
  UpdateDrawnPoseSource();
}

void PhysicsBody::UpdateDrawnPoseSource() {
  Transform& t = _object->GetTransform();
  if (_inWorld && _dynamic)
    t.SetDrawnPoseSource(this);
  else if (t.GetDrawnPoseSource() == this)
    t.SetDrawnPoseSource(nullptr);
}

// The order matters: BuildShape sets the centre of mass and the shapes that TakeKind needs for
// inertia and pose, and the body enters the world only when all of that is final. Joints dropped
// on the way are made again before the next step.
void PhysicsBody::Rebuild() {
  RemoveFromWorld();
  _rotated = BuildShape();
  TakeKind();
  AddToWorld();
}

// A body outside the world has no proxy to update, so it takes the full Rebuild instead.
void PhysicsBody::SwitchKind() {
  if (!_inWorld) return Rebuild();
  TakeKind();
  if (btBroadphaseProxy* proxy = _bt->getBroadphaseHandle()) {
    // Filter writes through its references straight into the proxy, so RefilterPairs then tests
    // with the new group and mask.
    Filter(proxy->m_collisionFilterGroup, proxy->m_collisionFilterMask);
    RefilterPairs();
  }
  ApplyGravity();
  UpdateDrawnPoseSource();
}

bool PhysicsBody::BuildShape() {
  // Shapes in the object's rotated frame, scaled, gathered around the centre of mass. A
  // collider of a child object sits where that object is relative to this one.
  const Transform& own = _object->GetTransform();
  const glm::quat toLocal = glm::inverse(own.Rotation());
  // Bullet is pointed at the empty shape before the old ones are freed, so it never holds a
  // pointer to a destroyed shape.
  _bt->setCollisionShape(&_empty);
  _compound.reset();
  _shapes.clear();
  struct Placed {
    glm::vec3 centre;
    glm::quat rotation;
    glm::vec3 scale;
  };
  std::vector<Placed> placed;
  float totalVolume = 0.0f;
  glm::vec3 weighted(0.0f);
  bool rotated = false;
  for (Collider* c : _colliders) {
    const Transform& t = c->GetTransform();
    Placed p{c->Center() * t.LossyScale(), glm::quat(1, 0, 0, 0), t.LossyScale()};
    if (&t != &own) {
      p.rotation = toLocal * t.Rotation();
      // The offset between the objects is turned into this body's frame, then the collider's own
      // centre is added. A child 2 units above an unturned body, with its collider centred on
      // itself, lands at (0, 2, 0).
      p.centre = toLocal * (t.Position() - own.Position()) + p.rotation * p.centre;
      rotated = rotated || std::abs(p.rotation.w) < 1.0f - 1e-6f;
    }
    const float volume = c->Volume(p.scale);
    totalVolume += volume;
    weighted += p.centre * volume;
    placed.push_back(p);
  }
  // Volumes 1 at x = 0 and 3 at x = 4 put the centre at 12 / 4 = 3. Without any volume it stays at
  // the object's origin.
  _com = totalVolume > 0.0f ? weighted / totalVolume : glm::vec3(0.0f);
  _written = false;  // the pose is read against a new centre of mass
  btCollisionShape* shape = &_empty;
  if (_colliders.size() == 1 && !rotated) {
    // One shape round the centre of mass needs no compound around it: Bullet collides a bare
    // convex shape a good deal faster (a ragdoll is eleven of these).
    _shapes.push_back(_colliders.front()->MakeShape(placed.front().scale));
    shape = _shapes.back().get();
  } else if (!_colliders.empty()) {
    _compound = std::make_unique<btCompoundShape>(_colliders.size() > 4);
    // Children are added in the order of the collider list, because ColliderAt uses Bullet's child
    // index as an index into that list.
    for (size_t i = 0; i < _colliders.size(); ++i) {
      _shapes.push_back(_colliders[i]->MakeShape(placed[i].scale));
      _compound->addChildShape(ToBt(placed[i].centre - _com, placed[i].rotation), _shapes.back().get());
    }
    shape = _compound.get();
  }
  _bt->setCollisionShape(shape);
  return rotated;
}

// The old kind and velocities are read first, because SetMassAndKind overwrites the kind and
// PlaceAtTransform needs both to decide whether motion carries over.
void PhysicsBody::TakeKind() {
  const bool wasDynamic = _dynamic;
  const btVector3 velocity = _bt->getLinearVelocity();
  const btVector3 angularVelocity = _bt->getAngularVelocity();
  SetMassAndKind();
  PlaceAtTransform(wasDynamic, velocity, angularVelocity);
}

// Kinematic wins over dynamic, and one collider that holds the body kinematic is enough. A body
// without a rigid body, or with a mass of zero or less, ends up static unless it is kinematic.
void PhysicsBody::SetMassAndKind() {
  const bool holdsKinematic =
      std::any_of(_colliders.begin(), _colliders.end(), [](Collider* c) { return c->HoldsKinematic(); });
  _kinematic = holdsKinematic || (_rigidBody && _rigidBody->_kinematic);
  _dynamic = !_kinematic && _rigidBody && _rigidBody->_mass > 0.0f;

  btScalar mass = _dynamic ? _rigidBody->_mass : 0.0f;
  btVector3 inertia(0, 0, 0);
  if (_dynamic) {
    if (_shapes.size() == 1 && !_rotated)
      _shapes.front()->calculateLocalInertia(mass, inertia);
    else if (_compound)
      _compound->calculateLocalInertia(mass, inertia);
    else
      inertia = btVector3(1, 1, 1) * (0.1f * mass);  // no shape: a small solid blob
  }
  _bt->setMassProps(mass, inertia);
  _bt->updateInertiaTensor();
  // setMassProps marks a body of zero mass as static, so both kind flags are cleared after it and
  // exactly one is set again for a body that isn't dynamic.
  int flags =
      _bt->getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (_kinematic)
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  else if (!_dynamic)
    flags |= btCollisionObject::CF_STATIC_OBJECT;
  _bt->setCollisionFlags(flags);
  if (_rigidBody) {
    // A drag of 0.5 becomes 1 - e^-0.5, about 0.39, which leaves about 61% of the speed after one
    // second.
    _bt->setDamping(BulletDamping(_rigidBody->_drag), BulletDamping(_rigidBody->_angularDrag));
    _bt->setFlags(_rigidBody->_useGravity ? 0 : BT_DISABLE_WORLD_GRAVITY);
  }
}

void PhysicsBody::PlaceAtTransform(bool wasDynamic, const btVector3& velocity, const btVector3& angularVelocity) {
  glm::vec3 position;
  glm::quat rotation;
  ReadPose(position, rotation);
  const btTransform pose = ToBt(position + rotation * _com, rotation);
  _bt->setWorldTransform(pose);
  // With the interpolation pose and the step start equal to the new pose, neither Bullet's
  // kinematic velocity nor the drawn pose sees the placement as movement.
  _bt->setInterpolationWorldTransform(pose);
  _stepStart = pose;
  _bt->setLinearVelocity(wasDynamic && _dynamic ? velocity : btVector3(0, 0, 0));
  _bt->setAngularVelocity(wasDynamic && _dynamic ? angularVelocity : btVector3(0, 0, 0));
  _bt->setInterpolationLinearVelocity(_bt->getLinearVelocity());
  _bt->setInterpolationAngularVelocity(_bt->getAngularVelocity());
  // The state is forced because the plain setter leaves a body in DISABLE_DEACTIVATION as it is,
  // and a kinematic body turned dynamic must be able to sleep again.
  _bt->forceActivationState(_kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
  _bt->setDeactivationTime(0.0f);
  _lastPosition = position;
  _lastRotation = rotation;
  RememberLocal();
}

// Kinematic bodies share the static group, whose mask leaves that group out, so two bodies that
// aren't dynamic never pair. A group and mask of 0 match nothing.
void PhysicsBody::Filter(int& group, int& mask) const {
  group = 0;
  mask = 0;
  if (_colliders.empty() || (_rigidBody && !_rigidBody->_detectCollisions)) return;
  group = _dynamic ? btBroadphaseProxy::DefaultFilter : btBroadphaseProxy::StaticFilter;
  mask = _dynamic ? btBroadphaseProxy::AllFilter : (btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
}

void PhysicsBody::ApplyGravity() {
  // Only a dynamic body with gravity on falls.
  const bool falls = _dynamic && _rigidBody && _rigidBody->_useGravity;
  // Bullet stores gravity as a force scaled by the mass, so this has to run after SetMassAndKind.
  _bt->setGravity(falls ? _system->BtWorld().getGravity() : btVector3(0, 0, 0));
}

void PhysicsBody::AddToWorld() {
  int group = 0, mask = 0;
  Filter(group, mask);
  _system->BtWorld().addRigidBody(_bt.get(), group, mask);
  ApplyGravity();
  _inWorld = true;
  UpdateDrawnPoseSource();
}

namespace {

// Offers every proxy whose bounds overlap one body's to the pair cache, which keeps those its
// filters pass (the group and mask test, the collision families).
struct PairFinder final : btBroadphaseAabbCallback {
  PairFinder(btBroadphaseProxy& own, btOverlappingPairCache& pairs) : own(own), pairs(pairs) {}
  bool process(const btBroadphaseProxy* other) override {
    // The body's own proxy overlaps the tested bounds too and must not be paired with itself.
    if (other != &own) pairs.addOverlappingPair(&own, const_cast<btBroadphaseProxy*>(other));
    return true;
  }
  btBroadphaseProxy& own;
  btOverlappingPairCache& pairs;
};

}  // namespace

void PhysicsBody::RefilterPairs() {
  btBroadphaseProxy* proxy = _bt->getBroadphaseHandle();
  if (!_inWorld || !proxy) return;
  // The broadphase looks for new pairs only when a body leaves its bounds, so the pairs of a
  // body whose filter changed are dropped and found again here, through the new filter.
  btDiscreteDynamicsWorld& world = _system->BtWorld();
  btBroadphaseInterface& broadphase = *world.getBroadphase();
  btOverlappingPairCache& pairs = *broadphase.getOverlappingPairCache();
  pairs.removeOverlappingPairsContainingProxy(proxy, world.getDispatcher());
  PairFinder finder(*proxy, pairs);
  broadphase.aabbTest(proxy->m_aabbMin, proxy->m_aabbMax, finder);
}

uint32_t PhysicsBody::Family() const { return _rigidBody ? _rigidBody->CollisionFamily() : 0; }

void PhysicsBody::ReadPose(glm::vec3& position, glm::quat& rotation) const {
  const Transform& t = _object->GetTransform();
  position = t.Position();
  rotation = t.Rotation();
}

void PhysicsBody::RememberLocal() {
  const Transform& t = _object->GetTransform();
  _lastLocalPosition = t.LocalPosition();
  _lastLocalRotation = t.LocalRotation();
}

// Moves the Bullet body but leaves its velocities alone. A dynamic body is woken, or a sleeping
// one would stay asleep at its new place; other kinds get their bounds updated at once.
void PhysicsBody::TeleportToTransform() {
  glm::vec3 position;
  glm::quat rotation;
  ReadPose(position, rotation);
  const btTransform pose = ToBt(position + rotation * _com, rotation);
  _bt->setWorldTransform(pose);
  _bt->setInterpolationWorldTransform(pose);
  _stepStart = pose;  // a body placed by code is never drawn on its way there
  if (_dynamic)
    _bt->activate(true);
  else
    _system->BtWorld().updateSingleAabb(_bt.get());
  _lastPosition = position;
  _lastRotation = rotation;
}

// Exact comparison works because RememberLocal stores what the transform itself returned. Movement
// of a parent leaves the local pose alone and so doesn't count.
bool PhysicsBody::LocalPoseChanged() const {
  const Transform& t = _object->GetTransform();
  return t.LocalPosition() != _lastLocalPosition || t.LocalRotation() != _lastLocalRotation;
}

void PhysicsBody::BeforeStep() {
  if (!_inWorld) return;
  if (_kinematic) {
    // Bullet derives the kinematic velocity from the previous pose, so contacts push right.
    glm::vec3 position;
    glm::quat rotation;
    ReadPose(position, rotation);
    // The interpolation pose is left at the old place, since the difference is what gives the
    // velocity: 0.1 units in a step of 0.02 s is 5 units per second.
    _bt->setWorldTransform(ToBt(position + rotation * _com, rotation));
    RememberLocal();
  } else if (_dynamic) {
    if (LocalPoseChanged()) {
      TeleportToTransform();
      RememberLocal();
    }
    // Taken after any teleport, so drawing blends from the new place and not from the old one.
    _stepStart = _bt->getWorldTransform();
  } else {
    glm::vec3 position;
    glm::quat rotation;
    ReadPose(position, rotation);
    // Static bodies compare world poses, unlike dynamic ones, so they also follow a parent that
    // moved.
    if (!SamePose(position, rotation, _lastPosition, _lastRotation)) TeleportToTransform();
  }
}

// Reverses the centre of mass shift. The local pose is remembered right after the write, or the
// next check would take the body's own write for a teleport.
void PhysicsBody::WritePose() {
  const btTransform& pose = _bt->getWorldTransform();
  const glm::quat rotation = glm::normalize(ToGlm(pose.getRotation()));
  const glm::vec3 position = ToGlm(pose.getOrigin()) - rotation * _com;
  Transform& t = _object->GetTransform();
  t.SetPositionAndRotation(position, rotation);
  RememberLocal();
  _written = true;
  _writtenFrom = pose;
  _writtenUnder = ParentPose::Of(t);
}

bool PhysicsBody::WrittenFromCurrent() const {
  return _written && _bt->getWorldTransform() == _writtenFrom &&
         ParentPose::Of(_object->GetTransform()) == _writtenUnder;
}

// Sleeping bodies are skipped, as their transforms already hold the pose they came to rest in.
void PhysicsBody::AfterStep() {
  if (_inWorld && _dynamic && _bt->isActive()) WritePose();
}

// Undoes what a parent's movement did to a dynamic body by writing the Bullet pose back in world
// space. The cheap exact check comes first, then SamePose keeps rounding differences from causing
// a write.
void PhysicsBody::KeepPose() {
  if (!_inWorld || !_dynamic || LocalPoseChanged()) return;  // a pending teleport wins
  // Nothing moved since the step wrote the pose (most bodies, most frames): nothing to keep.
  if (WrittenFromCurrent()) return;
  const Transform& t = _object->GetTransform();
  const btTransform& pose = _bt->getWorldTransform();
  const glm::quat rotation = ToGlm(pose.getRotation());
  const glm::vec3 position = ToGlm(pose.getOrigin()) - rotation * _com;
  if (!SamePose(position, rotation, t.Position(), t.Rotation())) WritePose();
}

// Returns false, leaving the matrix untouched, when the body should be drawn at its transform.
// Otherwise the matrix goes in front of the stepped world pose: for a step from x = 0 to x = 1 and
// a fraction of 0.25, it shifts by -0.75 and the body is drawn at 0.25.
bool PhysicsBody::DrawCorrection(glm::mat4& correction) const {
  // Placed by code since the last step: drawn where it was put until the step takes it there.
  if (!_inWorld || !_dynamic || LocalPoseChanged()) return false;
  const btTransform& to = _bt->getWorldTransform();
  if (to == _stepStart) return false;
  const float t = _object->GetWorld().GetClock().PhysicsStepFraction();
  const glm::vec3 toPosition = ToGlm(to.getOrigin());
  const glm::quat toRotation = ToGlm(to.getRotation());
  const glm::vec3 position = glm::mix(ToGlm(_stepStart.getOrigin()), toPosition, t);
  const glm::quat rotation = glm::slerp(ToGlm(_stepStart.getRotation()), toRotation, t);
  // The drawn pose times the inverse of the stepped one, both about the centre of mass.
  correction = glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation * glm::inverse(toRotation)) *
               glm::translate(glm::mat4(1.0f), -toPosition);
  return true;
}

}  // namespace rs::physics
