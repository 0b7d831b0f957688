/*
 * Records at binding how the follower stands to its fake parent and rebuilds its pose from that
 * each frame.
 */
#include "game/world/player/fake_child.h"

namespace game {

void FakeChild::Start() {
  if (fakeParent) SetFakeParent(fakeParent.Get());
}

void FakeChild::SetFakeParent(rs::Transform* parent) {
  if (!parent) {
    fakeParent = {};  // unbound: the follower stays where it is
    return;
  }
  rs::Transform& self = GetTransform();
  // Parent at x 5 and follower at 3 store 2; with the parent at 10 the unrotated point is 8.
  _positionOffset = parent->Position() - self.Position();
  _rotationOffset = glm::inverse(parent->LocalRotation() * self.LocalRotation());
  fakeParent = rs::TransformRef(parent);
}

void FakeChild::Update() {
  rs::Transform* parent = fakeParent.Get();
  if (!parent) return;
  // Until the parent turns, this is the inverse of the follower's rotation at binding, so
  // inverting it below restores that rotation.
  const glm::quat q = _rotationOffset * parent->LocalRotation();
  const glm::vec3 pivot = parent->Position();
  rs::Transform& self = GetTransform();
  self.SetPosition(RotatePointAroundPivot(pivot - _positionOffset, pivot, q));
  self.SetLocalRotation(glm::inverse(q));
}

glm::vec3 FakeChild::RotatePointAroundPivot(const glm::vec3& point, const glm::vec3& pivot, const glm::quat& rotation) {
  return pivot + rotation * (point - pivot);
}

}  // namespace game
