/*
 * Passes a collider's enabling, disabling and shape edits on to the physics system or to the body
 * it is registered with; an edit made while unregistered is only stored, for the next shape built.
 */
#include "platform/physics/collider.h"

#include "platform/physics/physics_body.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/valid.h"

namespace rs::physics {

void Collider::SetCenter(const glm::vec3& center) {
  if (!RequireFinite(center, "collider centre", Object())) return;
  _center = center;
  ShapeChanged();
}

RigidBody* Collider::AttachedRigidBody() const { return _body ? _body->GetRigidBody() : nullptr; }

void Collider::OnEnable() {
  if (PhysicsSystem* system = PhysicsSystem::Require(Object())) system->Attach(*this);
}

void Collider::OnDisable() {
  if (_body) _body->System().Detach(*this);
}

void Collider::ShapeChanged() {
  if (_body) _body->Rebuild();
}

}  // namespace rs::physics
