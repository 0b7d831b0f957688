/*
 * Stores position, rotation and scale relative to the parent and derives world values when they
 * are read. A setter marks the subtree dirty; the next world read runs UpdateWorld, which brings
 * the ancestors up to date first, and the inverse matrix waits until it is asked for. World-space
 * setters convert into the parent's space and go through the local ones. The walk in MarkDirty
 * relies on one rule: everything below a dirty transform is dirty too.
 */
#include "platform/core/transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include "platform/core/scene_object.h"
#include "platform/log/check.h"

namespace rs {

glm::quat QuatFromEuler(const glm::vec3& degrees) {
  const glm::vec3 r = glm::radians(degrees);
  const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  // Applied right to left: roll about z, then pitch about x, then yaw about y. EulerFromQuat
  // depends on this order.
  return qy * qx * qz;
}

glm::vec3 EulerFromQuat(const glm::quat& q) {
  // Inverse of qy * qx * qz: read the angles off the rotation matrix.
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // Rounding can push the element slightly past 1, where asin would give NaN.
  const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sx), y, z;
  // Near a pitch of 90 degrees (from about 89.7) the elements read below shrink towards zero and
  // no longer give usable angles.
  if (std::abs(sx) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {  // gimbal lock: fold the roll into the yaw
    // Looking straight along the pitch limit, yaw and roll turn about the same axis: pitch 90, yaw
    // 30, roll 10 comes back as yaw 20, roll 0.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  // Brings negative angles into the 0 to 360 range: -90 becomes 270.
  auto wrap = [](float deg) { return deg < 0.0f ? deg + 360.0f : deg; };
  return {wrap(glm::degrees(x)), wrap(glm::degrees(y)), wrap(glm::degrees(z))};
}

void Transform::MarkDirty() {
  if (_worldDirty) return;  // a dirty transform's subtree is already dirty
  _worldDirty = true;
  for (Transform* child : _children) child->MarkDirty();
}

void Transform::UpdateWorld() const {
  if (!_worldDirty) return;
  // translate * rotate * scale, written out: the rotation's columns scaled, the position last.
  glm::mat4 local = glm::mat4_cast(_localRotation);
  local[0] *= _localScale.x;
  local[1] *= _localScale.y;
  local[2] *= _localScale.z;
  local[3] = glm::vec4(_localPosition, 1.0f);
  if (_parent) {
    // Asking the parent updates it first, so the recursion climbs to the nearest clean ancestor
    // and no transform becomes clean under a dirty one.
    _localToWorld = _parent->LocalToWorld() * local;
    _worldRotation = _parent->Rotation() * _localRotation;
  } else {
    _localToWorld = local;
    _worldRotation = _localRotation;
  }
  _worldDirty = false;
  _inverseStale = true;
}

void Transform::SetLocalPosition(const glm::vec3& p) {
  _localPosition = p;
  _worldDirty = false;  // force the walk: children may be clean
  MarkDirty();
}
void Transform::SetLocalRotation(const glm::quat& q) {
  _localRotation = glm::normalize(q);
  _worldDirty = false;
  MarkDirty();
}
void Transform::SetLocalScale(const glm::vec3& s) {
  _localScale = s;
  _worldDirty = false;
  MarkDirty();
}
void Transform::SetLocalPose(const glm::vec3& p, const glm::quat& q) {
  _localPosition = p;
  _localRotation = glm::normalize(q);
  _worldDirty = false;
  MarkDirty();
}

const glm::mat4& Transform::LocalToWorld() const {
  UpdateWorld();
  return _localToWorld;
}
glm::mat4 Transform::WorldToLocal() const {
  UpdateWorld();
  if (_inverseStale) {
    _worldToLocal = glm::inverse(_localToWorld);
    _inverseStale = false;
  }
  return _worldToLocal;
}
glm::vec3 Transform::Position() const { return glm::vec3(LocalToWorld()[3]); }
glm::quat Transform::Rotation() const {
  UpdateWorld();
  return _worldRotation;
}
// Multiplies the scales up the chain and leaves rotations out, so it can differ from the matrix
// where a rotated child sits under a non-uniform scale.
glm::vec3 Transform::LossyScale() const {
  glm::vec3 s = _localScale;
  for (const Transform* p = _parent; p; p = p->_parent) s *= p->_localScale;
  return s;
}

// With an unrotated, unscaled parent at x = 10, a world x of 12 is stored as local 2.
void Transform::SetPosition(const glm::vec3& p) {
  SetLocalPosition(_parent ? glm::vec3(_parent->WorldToLocal() * glm::vec4(p, 1.0f)) : p);
}
void Transform::SetRotation(const glm::quat& q) {
  // Undoes the product in UpdateWorld: parent rotation times this local rotation gives q again.
  SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * q : q);
}
void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
  if (!_parent) return SetLocalPose(p, q);
  SetLocalPose(glm::vec3(_parent->WorldToLocal() * glm::vec4(p, 1.0f)), glm::inverse(_parent->Rotation()) * q);
}

glm::vec3 Transform::LocalEulerAngles() const { return EulerFromQuat(_localRotation); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(QuatFromEuler(degrees)); }
glm::vec3 Transform::EulerAngles() const { return EulerFromQuat(Rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(QuatFromEuler(degrees)); }

// Forward is the negative z axis, which matches the right-handed look rotation used in LookAt.
glm::vec3 Transform::Forward() const { return Rotation() * glm::vec3(0, 0, -1); }
glm::vec3 Transform::Right() const { return Rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::Up() const { return Rotation() * glm::vec3(0, 1, 0); }

void Transform::LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
  const glm::vec3 dir = worldTarget - Position();
  // A target within about a millionth of a unit gives no direction to normalize, so the rotation
  // stays as it is.
  if (glm::dot(dir, dir) < 1e-12f) return;
  SetRotation(glm::quatLookAtRH(glm::normalize(dir), worldUp));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
  return glm::vec3(LocalToWorld() * glm::vec4(local, 1.0f));
}
// Rotation alone: a direction keeps its length whatever the scale or position.
glm::vec3 Transform::TransformDirection(const glm::vec3& local) const { return Rotation() * local; }
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& world) const {
  return glm::inverse(Rotation()) * world;
}

// Leaves the cached world values alone; SetParent marks them dirty once the new link is in place.
void Transform::DetachFromParent() {
  if (!_parent) return;
  auto& siblings = _parent->_children;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  _parent = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == _parent) return;
  // IsChildOf also counts the transform itself, so this rejects both self-parenting and cycles,
  // which would keep the walks up the parent chain from ending.
  RS_CHECK_OR_RETURN(!parent || (!parent->Object().IsDestroyed() && !parent->IsChildOf(*this)),
                     "Cannot parent '{}' under '{}'", Object().Name(), parent->Object().Name());
  // The world pose has to be read while the old parent is still linked.
  const glm::vec3 worldPos = Position();
  const glm::quat worldRot = Rotation();
  const glm::vec3 worldScale = LossyScale();
  DetachFromParent();
  _parent = parent;
  ++s_parentChanges;
  if (parent) parent->_children.push_back(this);
  if (worldPositionStays) {
    const glm::vec3 parentScale = parent ? parent->LossyScale() : glm::vec3(1.0f);
    // World scale 2 under a parent of scale 4 becomes local 0.5. Written directly, because the
    // pose setter on the next line marks the subtree dirty.
    _localScale = worldScale / parentScale;
    SetPositionAndRotation(worldPos, worldRot);
  } else {
    // The local values stay, so the world ones change with the new parent.
    _worldDirty = false;
    MarkDirty();
  }
  SceneObject& owner = Object();
  if (parent && owner.SceneId() != parent->Object().SceneId()) owner._sceneId = parent->Object().SceneId();
  // Comes last, since it can run component hooks, which then see the finished hierarchy.
  owner.RefreshActiveInHierarchy(!parent || parent->Object().ActiveInHierarchy());
}

int Transform::SiblingIndex() const {
  if (!_parent) return 0;
  auto& s = _parent->_children;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

// The index counts the list without this transform: in A, B, C, moving A to 1 gives B, A, C, and
// an index past the end puts it last.
void Transform::SetSiblingIndex(size_t index) {
  if (!_parent) return;
  auto& s = _parent->_children;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  s.insert(s.begin() + static_cast<std::ptrdiff_t>(std::min(index, s.size())), this);
}

Transform* Transform::Find(std::string_view nameOrPath) const {
  const size_t slash = nameOrPath.find('/');
  const std::string_view head = nameOrPath.substr(0, slash);
  for (Transform* child : _children) {
    if (child->Object().IsDestroyed() || child->Object().Name() != head) continue;
    if (slash == std::string_view::npos) return child;
    // Siblings may share a name, so when the rest of the path is missing under one, the next is
    // tried.
    if (Transform* found = child->Find(nameOrPath.substr(slash + 1))) return found;
  }
  return nullptr;
}

// Depth-first: a match inside the first child's subtree wins over a direct child that comes later.
Transform* Transform::FindDeep(std::string_view name) const {
  for (Transform* child : _children) {
    if (child->Object().IsDestroyed()) continue;
    if (child->Object().Name() == name) return child;
    if (Transform* found = child->FindDeep(name)) return found;
  }
  return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->_parent)
    if (t == &ancestor) return true;
  return false;
}

Transform* Transform::Root() {
  Transform* t = this;
  while (t->_parent) t = t->_parent;
  return t;
}

}  // namespace rs
