#pragma once
// The scene's physics world (Bullet): one dynamics world per scene, stepped on each of the
// core's physics steps with the clock's step length, gravity -9.81 on y. Colliders, rigid bodies
// and joints register themselves while enabled. After each step, dynamic bodies write their
// transforms and every contact pair that started touching calls OnCollisionBegin on the
// components of both objects, once. Add it to the world before any physics component is enabled.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/ref.h"
#include "platform/core/world_system.h"
#include "platform/physics/layers.h"
#include "platform/physics/raycast_hit.h"

class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
namespace rs {
class Transform;
}
class btPersistentManifold;

namespace rs {
class Component;
class SceneObject;
}  // namespace rs

namespace rs::physics {

class Collider;
class Joint;
class PhysicsBody;
class RigidBody;
struct BulletWorld;

class PhysicsSystem final : public WorldSystem {
 public:
  PhysicsSystem();
  ~PhysicsSystem() override;

  // The world's physics system, or null with an error naming the object that needed one.
  static PhysicsSystem* Require(SceneObject& object);

  glm::vec3 Gravity() const { return _gravity; }

  // Nearest hit along the ray within `maxDistance`, among colliders on layers in `mask`.
  bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, LayerMask mask,
               RaycastHit& hit) const;
  bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, RaycastHit& hit) const {
    return Raycast(origin, direction, maxDistance, kDefaultRaycastLayers, hit);
  }
  // Colliders touching the sphere, each once, into `results`; returns how many were written
  // (never more than the buffer holds; the rest are ignored).
  int OverlapSphere(const glm::vec3& center, float radius, std::span<Collider*> results,
                    LayerMask mask = kAllLayers) const;

  size_t BodyCount() const { return _bodies.size(); }

  // WorldSystem hooks.
  void PhysicsStep(World& world, float step) override;
  void AfterRoutines(World& world) override;
  void SceneUnloaded(World& world) override;

  // Registration, called by the components.
  void Attach(Collider& collider);
  void Detach(Collider& collider);
  void Attach(RigidBody& rigidBody);
  void Detach(RigidBody& rigidBody);
  void Attach(Joint& joint);
  void Detach(Joint& joint);
  void DropJointsOf(const PhysicsBody& body);
  btDiscreteDynamicsWorld& BtWorld();

 private:
  struct ContactEvent;
  struct Started {
    uint64_t key;
    int order;  // the manifold's place in the dispatcher
    const btPersistentManifold* manifold;
  };
  // The body owned by `object`, made when it has none.
  PhysicsBody& BodyFor(SceneObject& object);
  PhysicsBody& BodyForCollider(Collider& collider);
  // Moves the colliders of `t` and its subtree (down to the next registered rigid body) into `body`.
  void Adopt(Transform& t, PhysicsBody& body);
  void Release(PhysicsBody& body);
  // Fills _events with the pairs that started touching this step.
  void CollectContacts();
  void Deliver(const ContactEvent& event, bool toFirst);

  glm::vec3 _gravity{0.0f, -9.81f, 0.0f};
  std::unique_ptr<btDefaultCollisionConfiguration> _configuration;
  std::unique_ptr<BulletWorld> _bullet;  // after _gravity and _configuration, which it is made with
  std::vector<std::unique_ptr<PhysicsBody>> _bodies;
  std::vector<Joint*> _joints;
  std::vector<uint64_t> _touching;  // sorted pair keys of the last step's contacts
  std::vector<uint64_t> _nowTouching;
  std::vector<Started> _started;
  std::vector<ContactEvent> _events;
  std::vector<Ref<Component>> _deliveryTargets;  // the receiver's components, for one delivery
  uint32_t _nextId = 1;
};

}  // namespace rs::physics
