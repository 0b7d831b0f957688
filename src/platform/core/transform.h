#pragma once
// A scene object's place in the world: local pose relative to its parent, ordered children, and
// a cached world pose. Setting any local value marks this transform and its subtree dirty; the
// world pose is recomputed on the next read. y is up, the frame is right-handed, forward is -z.
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string_view>
#include <vector>

namespace rs {

class DrawnPoseSource;
class SceneObject;

class Transform {
 public:
  explicit Transform(SceneObject& owner) : _owner(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  SceneObject& Object() const { return *_owner; }

  // Local pose.
  const glm::vec3& LocalPosition() const { return _localPosition; }
  const glm::quat& LocalRotation() const { return _localRotation; }
  const glm::vec3& LocalScale() const { return _localScale; }
  void SetLocalPosition(const glm::vec3& p);
  void SetLocalRotation(const glm::quat& q);
  void SetLocalScale(const glm::vec3& s);
  void SetLocalPose(const glm::vec3& p, const glm::quat& q);

  // World pose.
  glm::vec3 Position() const;
  glm::quat Rotation() const;
  glm::vec3 LossyScale() const;
  const glm::mat4& LocalToWorld() const;
  glm::mat4 WorldToLocal() const;
  void SetPosition(const glm::vec3& p);
  void SetRotation(const glm::quat& q);
  void SetPositionAndRotation(const glm::vec3& p, const glm::quat& q);

  // Euler angles in degrees (x pitch, y yaw, z roll, applied z, x, y like most game tools).
  glm::vec3 LocalEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);
  glm::vec3 EulerAngles() const;
  void SetEulerAngles(const glm::vec3& degrees);

  glm::vec3 Forward() const;  // world -z of this transform
  glm::vec3 Right() const;
  glm::vec3 Up() const;
  void LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = {0, 1, 0});

  glm::vec3 TransformPoint(const glm::vec3& local) const;
  glm::vec3 TransformDirection(const glm::vec3& local) const;
  glm::vec3 InverseTransformDirection(const glm::vec3& world) const;

  // Hierarchy.
  Transform* Parent() const { return _parent; }
  // With worldPositionStays the world pose is kept and the local pose adjusted.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  // Counts every parent change in the process, so a cache of anything laid out along the
  // hierarchy (the UI) can tell whether the hierarchy may have changed since.
  static uint64_t ParentChanges() { return s_parentChanges; }
  size_t ChildCount() const { return _children.size(); }
  Transform* GetChild(size_t index) const { return _children[index]; }
  const std::vector<Transform*>& Children() const { return _children; }
  int SiblingIndex() const;
  void SetSiblingIndex(size_t index);
  // A direct child by name, or a path of names separated by '/'; null when absent.
  Transform* Find(std::string_view nameOrPath) const;
  // Depth-first search of the whole subtree (not this transform) by name.
  Transform* FindDeep(std::string_view name) const;
  bool IsChildOf(const Transform& ancestor) const;  // true for itself too
  Transform* Root();

  // Set while something other than this pose says where the subtree is drawn (a body the
  // physics moves in steps); null otherwise. The source clears it before it goes away.
  const DrawnPoseSource* GetDrawnPoseSource() const { return _drawnPoseSource; }
  void SetDrawnPoseSource(const DrawnPoseSource* source) { _drawnPoseSource = source; }

 private:
  friend class SceneObject;
  friend class World;
  void MarkDirty();
  void UpdateWorld() const;
  void DetachFromParent();

  static inline uint64_t s_parentChanges = 0;

  SceneObject* _owner;
  Transform* _parent = nullptr;
  std::vector<Transform*> _children;
  const DrawnPoseSource* _drawnPoseSource = nullptr;

  glm::vec3 _localPosition{0.0f};
  glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 _localScale{1.0f};

  mutable bool _worldDirty = true;
  mutable glm::mat4 _localToWorld{1.0f};
  mutable glm::quat _worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
  // The inverse of _localToWorld, worked out on first use after each world update: a ragdoll's
  // bodies all place themselves through their one parent's inverse every physics step.
  mutable bool _inverseStale = true;
  mutable glm::mat4 _worldToLocal{1.0f};
};

// Degrees <-> quaternion with the z, x, y order of Transform's Euler angles.
glm::quat QuatFromEuler(const glm::vec3& degrees);
glm::vec3 EulerFromQuat(const glm::quat& q);

}  // namespace rs
