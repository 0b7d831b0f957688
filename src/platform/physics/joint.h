#pragma once
// A joint between this object's rigid body and a connected one, with limited rotation: a hinge
// (elbows, knees) or a cone-twist (hips, shoulders, neck). Frames are taken from the two
// bodies' poses when Connect is called; the joint is live while both bodies are registered.
#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/component.h"
#include "platform/core/ref.h"

class btTypedConstraint;

namespace rs::physics {

class PhysicsBody;
class RigidBody;

enum class JointType { Hinge, ConeTwist };

// Radians.
struct JointLimits {
  // Hinge: the angle range about the axis.
  float low = -0.5f;
  float high = 0.5f;
  // Cone-twist: the twist half-range about the axis, and the swing cone's half-angles about the
  // swing axis and about the third axis.
  float twist = 0.3f;
  float swing1 = 0.5f;
  float swing2 = 0.5f;
};

class Joint : public Component {
 public:
  Joint();
  ~Joint() override;
  // `anchor`, `axis` and `swingAxis` are in this object's local frame.
  void Connect(RigidBody& connected, JointType type, const glm::vec3& anchor, const glm::vec3& axis,
               const glm::vec3& swingAxis, const JointLimits& limits);
  RigidBody* ConnectedBody() const { return _connected.Get(); }
  bool IsLive() const { return _constraint != nullptr; }
  // A joint without its limits holds only its anchor together: three rows for the solver
  // instead of up to six, and none of the limits' angle work. On by default.
  void SetLimited(bool limited);
  bool IsLimited() const { return _limited; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsSystem;
  // Makes the constraint when both bodies are registered; true when it is in place.
  bool Build();
  void Drop();
  // In Bullet's world, with or without its limits, while at least one of its bodies is dynamic.
  void FollowKinds();
  bool Uses(const PhysicsBody& body) const;

  Ref<RigidBody> _connected;
  JointType _type = JointType::ConeTwist;
  JointLimits _limits;
  // The joint frame in each object's local frame (unscaled pose: position and rotation).
  glm::vec3 _framePosA{0.0f}, _framePosB{0.0f};
  glm::quat _frameRotA{1, 0, 0, 0}, _frameRotB{1, 0, 0, 0};
  bool _configured = false;
  bool _registered = false;
  std::unique_ptr<btTypedConstraint> _constraint;
  std::unique_ptr<btTypedConstraint> _anchorOnly;  // the same anchor without the limits
  btTypedConstraint* _inBulletWorld = nullptr;     // whichever of the two is being solved
  bool _limited = true;
  PhysicsBody* _bodyA = nullptr;
  PhysicsBody* _bodyB = nullptr;
};

}  // namespace rs::physics
