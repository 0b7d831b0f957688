#pragma once
// The loose parts of a prop (a box's boards, a pile's logs): held still as one solid thing until
// the prop breaks, then handed over to physics.
#include <vector>

#include "platform/core/ref.h"

namespace rs {
class SceneObject;
class Transform;
}  // namespace rs
namespace rs::physics {
class RigidBody;
}

namespace game::loose_bodies {

using Bodies = std::vector<rs::Ref<rs::physics::RigidBody>>;

// Left empty, `bodies` becomes every rigid body on `root` and under it, apart from those on
// `keep` or under it (a part that is not loose, like a pile's pusher).
void FillIfEmpty(Bodies& bodies, const rs::SceneObject& root, const rs::Transform* keep = nullptr);
// Kinematic and out of every contact, ray cast and overlap.
void Hold(const Bodies& bodies);
// Simulated and colliding again.
void Release(const Bodies& bodies);

}  // namespace game::loose_bodies
