// Ray casts and sphere overlaps of the PhysicsSystem.
#include <algorithm>
#include <cmath>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "platform/core/scene_object.h"
#include "platform/log/log.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/bullet_world.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/valid.h"

namespace rs::physics {
namespace {

// Bullet needs a finite far end.
constexpr float kLongestRay = 1.0e5f;

// The owning PhysicsBody travels in the Bullet object's user pointer. An object without one, such
// as the probe in OverlapSphere, gives null, so callers must check the result.
const PhysicsBody* BodyOf(const btCollisionObject* object) {
  return object ? static_cast<const PhysicsBody*>(object->getUserPointer()) : nullptr;
}

// The layer tested is that of the object owning the body, so a collider adopted from a child
// object answers to the rigid body's layer and not its own. Bodies without colliders are refused.
bool OnLayers(const btBroadphaseProxy* proxy, LayerMask mask) {
  const PhysicsBody* body = BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  return body && !body->Colliders().empty() && Layers::InMask(body->Object().Layer(), mask);
}

struct NearestRay : btCollisionWorld::ClosestRayResultCallback {
  // Bullet's default cast against boxes and other convex shapes misses short rays that start
  // within its margin of the surface, so a bullet stepping along at a shallow angle would pass
  // through a floor; the GJK cast finds them.
  NearestRay(const btVector3& from, const btVector3& to, LayerMask layers)
      : ClosestRayResultCallback(from, to), mask(layers) {
    m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return ClosestRayResultCallback::needsCollision(proxy) && OnLayers(proxy, mask);
  }
  // Bullet reports only hits no farther than the closest so far, so child can be overwritten each
  // time and stays matched to the base class's closest hit.
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    // For a compound, Bullet reports the child index in the triangle slot.
    child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
  }
  LayerMask mask;
  int child = -1;
};

struct SphereContacts : btCollisionWorld::ContactResultCallback {
  SphereContacts(const btCollisionObject* probe, std::span<Collider*> buffer, LayerMask layers)
      : self(probe), out(buffer), mask(layers) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return ContactResultCallback::needsCollision(proxy) && OnLayers(proxy, mask);
  }
  btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    // Bullet may pass the probe on either side of the pair, so the body and child index are taken
    // from the side that is not the probe.
    const bool firstIsProbe = w0->getCollisionObject() == self;
    const PhysicsBody* body = BodyOf(firstIsProbe ? w1->getCollisionObject() : w0->getCollisionObject());
    if (!body) return 0;
    Collider* collider = body->ColliderAt(firstIsProbe ? index1 : index0);
    auto found = out.first(count);
    // One collider can produce several contact points, so those already written are searched
    // first. Once the buffer is full, further colliders are dropped.
    if (collider && count < out.size() && std::find(found.begin(), found.end(), collider) == found.end())
      out[count++] = collider;
    return 0;
  }
  const btCollisionObject* self;
  std::span<Collider*> out;
  LayerMask mask;
  size_t count = 0;
};

// Only NaN is refused in b, so a ray cast may ask for an infinite distance, which Raycast then
// cuts to kLongestRay.
bool FiniteQuery(const glm::vec3& a, float b, const char* what) {
  if (Finite(a) && !std::isnan(b)) return true;
  log::Error("Refused a {} with a non-finite argument", what);
  return false;
}

}  // namespace

// hit is written only when the result is true. The direction may have other lengths than 1: (0, 0,
// 2) with maxDistance 5 becomes the unit vector (0, 0, 1), and the ray ends 5 units from the
// origin.
bool PhysicsSystem::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, LayerMask mask,
                            RaycastHit& hit) const {
  if (!FiniteQuery(origin, maxDistance, "ray cast") || !FiniteQuery(direction, 0.0f, "ray cast")) return false;
  const float length = glm::length(direction);
  if (length < 1e-12f || maxDistance <= 0.0f) return false;
  const glm::vec3 unit = direction / length;
  const float reach = std::min(maxDistance, kLongestRay);
  const btVector3 from = ToBt(origin), to = ToBt(origin + unit * reach);
  NearestRay ray(from, to, mask);
  _bullet->world.rayTest(from, to, ray);
  const PhysicsBody* body = BodyOf(ray.m_collisionObject);
  if (!ray.hasHit() || !body) return false;
  hit.point = ToGlm(ray.m_hitPointWorld);
  hit.normal = glm::normalize(ToGlm(ray.m_hitNormalWorld));
  // The fraction is relative to the clamped ray, so it is scaled by reach: with an infinite
  // maxDistance, a fraction of 0.0001 gives 10.
  hit.distance = ray.m_closestHitFraction * reach;
  hit.collider = Ref<Collider>(body->ColliderAt(ray.child));
  hit.rigidBody = Ref<RigidBody>(body->GetRigidBody());
  return true;
}

int PhysicsSystem::OverlapSphere(const glm::vec3& center, float radius, std::span<Collider*> results,
                                 LayerMask mask) const {
  if (!FiniteQuery(center, radius, "sphere overlap") || radius < 0.0f || results.empty()) return 0;
  btSphereShape sphere(std::max(radius, 1e-4f));
  // The probe is never added to the world: contactTest runs it against the world's objects during
  // the call, so it and its shape can live on the stack.
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
  SphereContacts contacts(&probe, results, mask);
  _bullet->world.contactTest(&probe, contacts);
  return static_cast<int>(contacts.count);
}

}  // namespace rs::physics
