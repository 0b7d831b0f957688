#pragma once
// A double door that swings open and shut on the level's cues (a stage becoming active, its
// opening moves ending). While shut its collider blocks the doorway.
#include <glm/vec3.hpp>

#include "game/world/props/prop_tuning.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/tween/ease.h"

namespace rs {
class Transform;
}
namespace rs::physics {
class Collider;
}

namespace game {

class Door : public rs::Component {
 public:
  // Blocks the doorway while shut; left empty, the collider on the door's own object.
  rs::Ref<rs::physics::Collider> doorCollider;
  // Left empty, the door's first and second child.
  rs::Ref<rs::Transform> doorLeft;
  rs::Ref<rs::Transform> doorRight;
  // From props.json through the template, a level placement's over them.
  DoorTuning tuning;

  bool isOpen() const { return _isOpen; }

  void Open();
  void Close();

 protected:
  void OnCreate() override;

 private:
  void Swing(rs::Transform* leaf, const glm::vec3& localEuler);

  bool _isOpen = false;
};

}  // namespace game
