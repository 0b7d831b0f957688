/*
 * Logs the error for values that RequireFinite refuses, naming the value and the object.
 */
#include "platform/physics/valid.h"

#include "platform/core/scene_object.h"
#include "platform/log/log.h"

namespace rs::physics {

void LogRefused(std::string_view what, const SceneObject& object) {
  log::Error("Refused a non-finite {} on '{}'", what, object.Name());
}

}  // namespace rs::physics
