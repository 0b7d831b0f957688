/*
 * Holds a crate's boards still from creation and, on the killing hit, frees them and pushes them
 * outward before the whole object is removed.
 */
#include "game/world/props/destructible_box.h"

#include "platform/core/world.h"
#include "platform/log/check.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace game {

void DestructibleBox::OnCreate() {
  DestructibleObject::OnCreate();
  loose_bodies::FillIfEmpty(pieces, Object());
  RS_CHECK(!pieces.empty(), "Destructible box \"{}\" has no pieces", Object().Name());
  // Until it breaks the box is one solid thing: its own collider takes the hits.
  loose_bodies::Hold(pieces);
}

void DestructibleBox::OnDead(int, rs::SceneObject* source) {
  // Off before the release, or the freed boards would collide with the solid box they make up.
  if (auto* collider = Object().GetComponent<rs::physics::Collider>()) collider->SetEnabled(false);
  glm::vec3 centre = GetTransform().Position();
  if (source) {
    centre = source->GetTransform().Position();
  } else {
    rs::log::Error("Destructible box \"{}\" broke with no source; its pieces burst from its centre", Object().Name());
  }
  // This has to come before the push, because a kinematic body does not respond to forces.
  loose_bodies::Release(pieces);
  for (const auto& piece : pieces) {
    if (rs::physics::RigidBody* body = piece.Get())
      body->AddExplosionForce(kBurstForce, centre, kBurstRadius, kBurstUpwards, rs::physics::ForceMode::VelocityChange);
  }
  // The delay leaves the boards five seconds to fly and settle.
  GetWorld().Destroy(Object(), kClearAfterSeconds);
}

}  // namespace game
