#pragma once
// One body of a puppet and the animated bone it follows.
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/physics/joint.h"
#include "platform/physics/rigid_body.h"

namespace rs::puppet {

struct Muscle {
  std::string name;
  Ref<physics::RigidBody> rigidBody;
  Ref<physics::Joint> joint;  // to the parent muscle's body; none on the root
  Ref<Transform> transform;   // the body's scene object
  Ref<Transform> target;      // the animated bone
  int parent = -1;            // index of the muscle this one hangs from; -1 for the root
  // The body's rotation relative to its bone, so a limb's capsule lies along the limb.
  glm::quat targetOffset{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace rs::puppet
