#pragma once
// Base of the collider components. A collider gives its scene object a shape in the physics
// world. A collider belongs to the nearest RigidBody on its object or its ancestors, whose body
// it moves with (at the pose its object had relative to the body's object when the body was last
// built); without one, the colliders of an object form a static body of their own, which still
// follows its transform when the game moves it. Shapes take the object's scale at the time they
// are built (enable, or a change of shape).
#include <memory>

#include <glm/glm.hpp>

#include "platform/core/component.h"

class btCollisionShape;

namespace rs::physics {

class PhysicsBody;
class RigidBody;

class Collider : public Component {
 public:
  Collider() = default;
  // Centre of the shape in the object's local frame.
  const glm::vec3& Center() const { return _center; }
  void SetCenter(const glm::vec3& center);

  // The rigid body this collider moves with; null for a static collider.
  RigidBody* AttachedRigidBody() const;

  // The shape in the object's frame (centred on the origin), with `scale` applied.
  virtual std::unique_ptr<btCollisionShape> MakeShape(const glm::vec3& scale) const = 0;
  // Volume with `scale` applied, which weights this collider in its body's centre of mass.
  virtual float Volume(const glm::vec3& scale) const = 0;
  // A collider that holds its body kinematic even without a RigidBody (the character controller).
  virtual bool HoldsKinematic() const { return false; }

 protected:
  explicit Collider(const glm::vec3& center) : _center(center) {}
  void OnEnable() override;
  void OnDisable() override;
  // Rebuilds the body after a change of shape.
  void ShapeChanged();

 private:
  friend class PhysicsBody;
  friend class PhysicsSystem;
  glm::vec3 _center{0.0f};
  PhysicsBody* _body = nullptr;  // set while registered with the physics system
};

}  // namespace rs::physics
