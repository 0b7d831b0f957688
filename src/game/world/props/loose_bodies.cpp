/*
 * Gathers a prop's rigid bodies and switches them as a group between held and simulated, skipping
 * references that no longer resolve.
 */
#include "game/world/props/loose_bodies.h"

#include "platform/core/scene_object.h"
#include "platform/physics/rigid_body.h"

namespace game::loose_bodies {

void FillIfEmpty(Bodies& bodies, const rs::SceneObject& root, const rs::Transform* keep) {
  // A single body listed beforehand turns the search off, so a partial list stays partial.
  if (!bodies.empty()) return;
  std::vector<rs::physics::RigidBody*> found;
  // Inactive parts are gathered too, so they are held and released with the rest.
  root.GetComponentsInChildren(found, /*includeInactive=*/true);
  for (rs::physics::RigidBody* body : found)
    if (!keep || !body->GetTransform().IsChildOf(*keep)) bodies.emplace_back(body);
}

void Hold(const Bodies& bodies) {
  for (const auto& ref : bodies) {
    if (rs::physics::RigidBody* body = ref.Get()) {
      body->SetKinematic(true);
      body->SetDetectCollisions(false);
    }
  }
}

void Release(const Bodies& bodies) {
  for (const auto& ref : bodies) {
    if (rs::physics::RigidBody* body = ref.Get()) {
      body->SetKinematic(false);
      body->SetDetectCollisions(true);
    }
  }
}

}  // namespace game::loose_bodies
