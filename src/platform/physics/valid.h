#pragma once
// Guards against values that must never reach the physics world: a NaN or infinite input is
// refused with an error naming the object and what was refused.
#include <cmath>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace rs {
class SceneObject;
}

namespace rs::physics {

void LogRefused(std::string_view what, const SceneObject& object);

inline bool Finite(float v) { return std::isfinite(v); }
inline bool Finite(const glm::vec3& v) { return Finite(v.x) && Finite(v.y) && Finite(v.z); }
inline bool Finite(const glm::quat& q) { return Finite(q.x) && Finite(q.y) && Finite(q.z) && Finite(q.w); }

template <typename T>
bool RequireFinite(const T& value, std::string_view what, const SceneObject& object) {
  if (Finite(value)) return true;
  LogRefused(what, object);
  return false;
}

}  // namespace rs::physics
