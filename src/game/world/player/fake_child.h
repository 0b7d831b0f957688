#pragma once
// Makes an object follow another transform, its fake parent, as if it were its child, without
// being parented to it in the hierarchy. Only the fake parent's local rotation is followed (a
// turn of its own parent is not), and the follower's local rotation turns the opposite way.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/scene_object.h"

namespace game {

class FakeChild : public rs::Component {
 public:
  rs::Ref<rs::Transform> fakeParent;

  // Binds the follower to `parent`; null unbinds it, leaving it where it is.
  void SetFakeParent(rs::Transform* parent);
  static glm::vec3 RotatePointAroundPivot(const glm::vec3& point, const glm::vec3& pivot, const glm::quat& rotation);

 protected:
  void Start() override;
  void Update() override;

 private:
  glm::vec3 _positionOffset{0.0f};
  glm::quat _rotationOffset{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace game
