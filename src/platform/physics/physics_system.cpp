#include "platform/physics/physics_system.h"

#include <algorithm>

#include "platform/core/collision.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/log/check.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/bullet_world.h"
#include "platform/physics/collider.h"
#include "platform/physics/joint.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/rigid_body.h"

namespace rs::physics {

struct PhysicsSystem::ContactEvent {
  Ref<SceneObject> objects[2];
  Ref<Collider> colliders[2];
  glm::vec3 point{0.0f};
  glm::vec3 normalOnSecond{0.0f};  // from the second object towards the first
  glm::vec3 velocities[2]{glm::vec3(0.0f), glm::vec3(0.0f)};
};

namespace {

constexpr size_t kReservedContacts = 512;

// Bullet's default pools hold 4096 contacts and as many pair algorithms, and setting them up
// touches all of that memory; the busiest fights keep a couple of hundred contacts. Beyond the
// pools Bullet takes memory from the heap, so a bigger crowd only allocates more.
btDefaultCollisionConstructionInfo PoolSizes() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 1024;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
  return info;
}

}  // namespace

bool FamilyFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) ||
      !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
    return false;
  const auto* bodyA =
      static_cast<const PhysicsBody*>(static_cast<const btCollisionObject*>(a->m_clientObject)->getUserPointer());
  const auto* bodyB =
      static_cast<const PhysicsBody*>(static_cast<const btCollisionObject*>(b->m_clientObject)->getUserPointer());
  if (!bodyA || !bodyB) return true;
  const uint32_t family = bodyA->Family();
  return family == 0 || family != bodyB->Family();
}

PhysicsSystem::PhysicsSystem()
    : _configuration(std::make_unique<btDefaultCollisionConfiguration>(PoolSizes())),
      _bullet(std::make_unique<BulletWorld>(*_configuration, _gravity)) {
  // The contact lists are kept from step to step; sized for the busiest fights up front, so a
  // fight reaching a new peak of contacts does not allocate mid-frame.
  _touching.reserve(kReservedContacts);
  _nowTouching.reserve(kReservedContacts);
  _started.reserve(kReservedContacts);
  _events.reserve(kReservedContacts);
}

PhysicsSystem::~PhysicsSystem() {
  for (Joint* j : _joints) j->Drop();
  _bodies.clear();
}

PhysicsSystem* PhysicsSystem::Require(SceneObject& object) {
  PhysicsSystem* system = object.GetWorld().FindSystem<PhysicsSystem>();
  RS_CHECK(system, "'{}' has a physics component but the world has no PhysicsSystem", object.Name());
  return system;
}

btDiscreteDynamicsWorld& PhysicsSystem::BtWorld() { return _bullet->world; }

PhysicsBody& PhysicsSystem::BodyFor(SceneObject& object) {
  for (const auto& c : object.Components()) {
    if (auto* collider = dynamic_cast<Collider*>(c.get());
        collider && collider->_body && &collider->_body->Object() == &object)
      return *collider->_body;
    if (auto* rigidBody = dynamic_cast<RigidBody*>(c.get()); rigidBody && rigidBody->_body) return *rigidBody->_body;
  }
  _bodies.push_back(std::make_unique<PhysicsBody>(*this, object, _nextId++));
  return *_bodies.back();
}

PhysicsBody& PhysicsSystem::BodyForCollider(Collider& collider) {
  // The nearest registered rigid body on the collider's object or above it; else a static body
  // of the collider's own object.
  for (Transform* t = &collider.GetTransform(); t; t = t->Parent())
    if (RigidBody* rigidBody = t->Object().GetComponent<RigidBody>(); rigidBody && rigidBody->_body)
      return *rigidBody->_body;
  return BodyFor(collider.Object());
}

void PhysicsSystem::Release(PhysicsBody& body) {
  if (!body.Empty()) {
    body.Rebuild();
    return;
  }
  body.RemoveFromWorld();
  std::erase_if(_bodies, [&](const std::unique_ptr<PhysicsBody>& b) { return b.get() == &body; });
}

void PhysicsSystem::Attach(Collider& collider) {
  if (collider._body) return;
  PhysicsBody& body = BodyForCollider(collider);
  body.AddCollider(collider);
  collider._body = &body;
  body.Rebuild();
}

void PhysicsSystem::Detach(Collider& collider) {
  PhysicsBody* body = std::exchange(collider._body, nullptr);
  if (!body) return;
  body->RemoveCollider(collider);
  Release(*body);
}

void PhysicsSystem::Adopt(Transform& t, PhysicsBody& body) {
  std::vector<Collider*> colliders;
  t.Object().GetComponents<Collider>(colliders);
  for (Collider* c : colliders) {
    PhysicsBody* old = c->_body;
    if (!old || old == &body) continue;
    old->RemoveCollider(*c);
    body.AddCollider(*c);
    c->_body = &body;
    Release(*old);
  }
  for (Transform* child : t.Children()) {
    const RigidBody* own = child->Object().GetComponent<RigidBody>();
    if (!own || !own->_body) Adopt(*child, body);  // a registered body below keeps its subtree
  }
}

void PhysicsSystem::Attach(RigidBody& rigidBody) {
  if (rigidBody._body) return;
  PhysicsBody& body = BodyFor(rigidBody.Object());
  body.SetRigidBody(&rigidBody);
  rigidBody._body = &body;
  Adopt(rigidBody.GetTransform(), body);
  body.Rebuild();
}

void PhysicsSystem::Detach(RigidBody& rigidBody) {
  PhysicsBody* body = std::exchange(rigidBody._body, nullptr);
  if (!body) return;
  body->SetRigidBody(nullptr);
  // Colliders of child objects go to the next body up, or become static bodies of their own.
  std::vector<Collider*> moving;
  for (Collider* c : body->Colliders())
    if (&c->Object() != &body->Object()) moving.push_back(c);
  for (Collider* c : moving) {
    body->RemoveCollider(*c);
    c->_body = nullptr;
  }
  Release(*body);
  for (Collider* c : moving) Attach(*c);
}

void PhysicsSystem::Attach(Joint& joint) {
  if (std::find(_joints.begin(), _joints.end(), &joint) == _joints.end()) _joints.push_back(&joint);
}

void PhysicsSystem::Detach(Joint& joint) {
  joint.Drop();
  std::erase(_joints, &joint);
}

void PhysicsSystem::DropJointsOf(const PhysicsBody& body) {
  for (Joint* j : _joints)
    if (j->Uses(body)) j->Drop();
}

void PhysicsSystem::FollowKindOf(const PhysicsBody& body) {
  for (Joint* j : _joints)
    if (j->Uses(body)) j->FollowKinds();
}

void PhysicsSystem::PhysicsStep(World&, float step) {
  if (step <= 0.0f) return;
  for (auto& b : _bodies) b->BeforeStep();
  for (Joint* j : _joints)
    if (!j->IsLive()) j->Build();
  _bullet->world.stepSimulation(step, 0);
  for (auto& b : _bodies) b->AfterStep();

  CollectContacts();
  // Hooks may create or destroy bodies: the events hold safe references only. They cannot
  // step the world, so the list stays put while they run.
  for (const ContactEvent& e : _events) {
    Deliver(e, /*toFirst=*/true);
    Deliver(e, /*toFirst=*/false);
  }
  _events.clear();
}

void PhysicsSystem::AfterRoutines(World&) {
  for (auto& b : _bodies) b->KeepPose();
}

void PhysicsSystem::SceneUnloaded(World&) {
  // A fresh world for the new scene; bodies of objects kept across the load carry over.
  for (Joint* j : _joints) j->Drop();
  for (auto& b : _bodies) b->RemoveFromWorld();
  _bullet = std::make_unique<BulletWorld>(*_configuration, _gravity);
  _touching.clear();
  for (auto& b : _bodies) b->Rebuild();
}

void PhysicsSystem::CollectContacts() {
  // Pairs touching now (one manifold each, or several for compound shapes), and those of them
  // that were not touching after the last step.
  _nowTouching.clear();
  _started.clear();
  btDispatcher& dispatcher = _bullet->dispatcher;
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    if (m->getNumContacts() == 0) continue;
    auto* a = static_cast<PhysicsBody*>(m->getBody0()->getUserPointer());
    auto* b = static_cast<PhysicsBody*>(m->getBody1()->getUserPointer());
    if (!a || !b) continue;
    const uint64_t key = (uint64_t(std::min(a->Id(), b->Id())) << 32) | std::max(a->Id(), b->Id());
    _nowTouching.push_back(key);
    if (!std::binary_search(_touching.begin(), _touching.end(), key)) _started.push_back({key, i, m});
  }
  std::sort(_nowTouching.begin(), _nowTouching.end());
  _nowTouching.erase(std::unique(_nowTouching.begin(), _nowTouching.end()), _nowTouching.end());
  _touching.swap(_nowTouching);
  // By pair, then in the dispatcher's order, so each pair reports its first manifold (a plain
  // sort with the order as the tie-break needs no buffer, unlike a stable one).
  std::sort(_started.begin(), _started.end(),
            [](const Started& x, const Started& y) { return x.key != y.key ? x.key < y.key : x.order < y.order; });
  _started.erase(
      std::unique(_started.begin(), _started.end(), [](const Started& x, const Started& y) { return x.key == y.key; }),
      _started.end());

  for (const Started& started : _started) {
    const btPersistentManifold* m = started.manifold;
    auto* a = static_cast<PhysicsBody*>(m->getBody0()->getUserPointer());
    auto* b = static_cast<PhysicsBody*>(m->getBody1()->getUserPointer());
    const btManifoldPoint& p = m->getContactPoint(0);
    ContactEvent e;
    e.objects[0] = Ref<SceneObject>(&a->Object());
    e.objects[1] = Ref<SceneObject>(&b->Object());
    e.colliders[0] = Ref<Collider>(a->ColliderAt(p.m_index0));
    e.colliders[1] = Ref<Collider>(b->ColliderAt(p.m_index1));
    e.point = ToGlm(p.getPositionWorldOnB());
    e.normalOnSecond = ToGlm(p.m_normalWorldOnB);
    e.velocities[0] = ToGlm(a->Bt().getLinearVelocity());
    e.velocities[1] = ToGlm(b->Bt().getLinearVelocity());
    _events.push_back(std::move(e));
  }
}

void PhysicsSystem::Deliver(const ContactEvent& e, bool toFirst) {
  const int self = toFirst ? 0 : 1;
  const int other = 1 - self;
  SceneObject* receiver = e.objects[self].Get();
  if (!receiver || !e.objects[other]) return;
  // Reused by every delivery: a hook cannot step the world, so no delivery runs inside another.
  std::vector<Ref<Component>>& targets = _deliveryTargets;
  targets.clear();
  for (const auto& c : receiver->Components()) targets.emplace_back(c.get());
  for (const Ref<Component>& target : targets) {
    Component* c = target.Get();
    SceneObject* otherObject = e.objects[other].Get();
    if (!c || !otherObject || !c->IsActiveAndEnabled()) continue;
    Collision collision;
    collision.other = otherObject;
    collision.otherCollider = e.colliders[other].Get();
    collision.ownCollider = e.colliders[self].Get();
    collision.point = e.point;
    collision.normal = toFirst ? e.normalOnSecond : -e.normalOnSecond;
    collision.relativeVelocity = e.velocities[self] - e.velocities[other];
    ComponentHooks::CollisionBegin(*c, collision);
  }
}

}  // namespace rs::physics
