#pragma once
// The spring-dampers that pull puppet bodies towards their animated pose. Each is solved
// implicitly for one step, so no stiffness or step length makes it overshoot.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace rs::puppet {

// The velocity change over a step of `dt` that moves a body with error `error` (target minus
// current) and velocity error `velocityError` (target minus current) along a spring of natural
// frequency `omega` (rad/s) and damping ratio `zeta`.
glm::vec3 StableDrive(const glm::vec3& error, const glm::vec3& velocityError, float omega, float zeta, float dt);

// The rotation taking `from` to `to`, as axis * angle (radians, the short way), in world axes.
glm::vec3 RotationError(const glm::quat& to, const glm::quat& from);

}  // namespace rs::puppet
