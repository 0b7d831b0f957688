/*
 * Walks up from the transform and stops at the first pose source, even one that returns false, so
 * corrections never stack.
 */
#include "platform/core/drawn_pose.h"

#include "platform/core/transform.h"

namespace rs {

glm::mat4 DrawnLocalToWorld(const Transform& t) {
  for (const Transform* at = &t; at; at = at->Parent()) {
    const DrawnPoseSource* source = at->GetDrawnPoseSource();
    if (!source) continue;
    glm::mat4 correction;
    return source->DrawCorrection(correction) ? correction * t.LocalToWorld() : t.LocalToWorld();
  }
  return t.LocalToWorld();
}

}  // namespace rs
