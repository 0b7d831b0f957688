#pragma once
// The physics world's view of one scene object: its enabled colliders (and, for a rigid body,
// those of child objects without a body of their own) merged into one compound shape, simulated
// as a btRigidBody (dynamic, kinematic or static). The centre of mass is the
// volume-weighted mean of the collider centres; the body's Bullet pose is the object's pose
// moved to that point. A dynamic body is drawn between its last two step poses (drawn_pose.h).
// Owned by the PhysicsSystem; lives while the object has a registered collider or rigid body.
#include <memory>
#include <vector>

#include "platform/core/drawn_pose.h"
#include "platform/physics/bullet_math.h"

namespace rs {
class SceneObject;
}

namespace rs::physics {

class Collider;
class PhysicsSystem;
class RigidBody;

class PhysicsBody final : public DrawnPoseSource {
 public:
  PhysicsBody(PhysicsSystem& system, SceneObject& object, uint32_t id);
  ~PhysicsBody();
  PhysicsBody(const PhysicsBody&) = delete;
  PhysicsBody& operator=(const PhysicsBody&) = delete;

  PhysicsSystem& System() const { return *_system; }
  SceneObject& Object() const { return *_object; }
  uint32_t Id() const { return _id; }
  RigidBody* GetRigidBody() const { return _rigidBody; }
  const std::vector<Collider*>& Colliders() const { return _colliders; }
  // The collider of a compound child index, or the first one when the index is unknown.
  Collider* ColliderAt(int childIndex) const;
  btRigidBody& Bt() { return *_bt; }
  const btRigidBody& Bt() const { return *_bt; }
  bool Empty() const { return !_rigidBody && _colliders.empty(); }
  bool IsDynamic() const { return _dynamic; }
  bool IsKinematic() const { return _kinematic; }
  // Centre of mass in the object's frame (rotated, not scaled: the scale is in the shapes).
  const glm::vec3& CenterOfMassOffset() const { return _com; }

  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  void SetRigidBody(RigidBody* rigidBody);

  // The object's own local pose differs from what the body last wrote or read.
  bool LocalPoseChanged() const;

  // Makes shape, mass and flags anew from the components and takes the transform's pose.
  void Rebuild();
  // Kinematic to dynamic or back, keeping the shape, the broadphase proxy and the joints, so a
  // ragdoll that rests and wakes again allocates nothing.
  void SwitchKind();
  void RemoveFromWorld();
  // Drops the broadphase pairs of this body and makes them again through the filters, after
  // its kind or collision family changed.
  void RefilterPairs();
  // The rigid body's collision family, 0 for none.
  uint32_t Family() const;

  // Before a step: kinematic and static bodies follow their transform; a dynamic body whose
  // own local pose was written is moved there.
  void BeforeStep();
  // After a step: a dynamic body writes its pose to its transform.
  void AfterStep();
  // After the frame's routines: a dynamic body moved by a parent goes back to its own pose.
  void KeepPose();

  bool DrawCorrection(glm::mat4& correction) const override;

 private:
  // The parent's world matrix and rotation (identity without a parent).
  struct ParentPose {
    glm::mat4 matrix{1.0f};
    glm::quat rotation{1, 0, 0, 0};
    static ParentPose Of(const Transform& t);
    bool operator==(const ParentPose&) const = default;
  };

  // Rebuild's steps, in order: the shape round the centre of mass (whether any collider is
  // turned against the body), mass and kind, the pose and velocities, the world's lists.
  bool BuildShape();
  // SetMassAndKind then PlaceAtTransform, with the velocities from before (kept only by a body
  // that stays dynamic); SwitchKind's step too.
  void TakeKind();
  void SetMassAndKind();
  void PlaceAtTransform(bool wasDynamic, const btVector3& velocity, const btVector3& angularVelocity);
  void AddToWorld();
  // The broadphase group and mask of this body's kind; 0 and 0 when it detects no collisions.
  void Filter(int& group, int& mask) const;
  void ApplyGravity();
  void ReadPose(glm::vec3& position, glm::quat& rotation) const;
  void WritePose();
  void TeleportToTransform();
  void RememberLocal();
  // The Bullet pose and the parent's world pose are what WritePose last wrote from, so writing
  // again would give the transform the very same local pose.
  bool WrittenFromCurrent() const;
  // A dynamic body in the world tells its transform where it is drawn.
  void UpdateDrawnPoseSource();

  PhysicsSystem* _system;
  SceneObject* _object;
  uint32_t _id;
  RigidBody* _rigidBody = nullptr;
  std::vector<Collider*> _colliders;
  std::vector<std::unique_ptr<btCollisionShape>> _shapes;
  std::unique_ptr<btCompoundShape> _compound;
  btEmptyShape _empty;
  std::unique_ptr<btRigidBody> _bt;
  btTransform _stepStart = btTransform::getIdentity();  // the Bullet pose before the last step
  glm::vec3 _com{0.0f};
  // What WritePose last wrote from: the Bullet pose and the parent's world pose.
  bool _written = false;
  btTransform _writtenFrom = btTransform::getIdentity();
  ParentPose _writtenUnder;
  glm::vec3 _lastLocalPosition{0.0f};
  glm::quat _lastLocalRotation{1, 0, 0, 0};
  glm::vec3 _lastPosition{0.0f};
  glm::quat _lastRotation{1, 0, 0, 0};
  bool _dynamic = false;
  bool _kinematic = false;
  bool _inWorld = false;
  bool _rotated = false;  // a collider turned against the body, from the last BuildShape
};

}  // namespace rs::physics
