#include "platform/physics/character_controller.h"

namespace rs::physics {

// A standing person: 2 units tall with its feet at the root.
CharacterController::CharacterController() : CapsuleCollider(0.5f, 2.0f, {0.0f, 1.0f, 0.0f}) {}

}  // namespace rs::physics
