/*
 * Opens and shuts a double door by tweening the local rotation of its two leaves, while one
 * collider switches at once to clear or block the doorway. The open flag turns repeated calls into
 * no-ops, and both directions share one helper.
 */
#include "game/world/props/door.h"

#include "platform/core/world.h"
#include "platform/log/check.h"
#include "platform/physics/collider.h"
#include "platform/tween/tween_system.h"

namespace game {

namespace {
// Both leaves swing away from the side one walks in from.
const glm::vec3 kRightOpen{0.0f, -90.0f, 0.0f};
// The signs are opposite because leaves hinged on opposite sides must turn opposite ways to end up
// on the same side.
const glm::vec3 kLeftOpen{0.0f, 90.0f, 0.0f};
const glm::vec3 kShut{0.0f};
}  // namespace

void Door::OnCreate() {
  // Left empty: the collider on the door itself and its first two children.
  if (!doorCollider) doorCollider = Object().GetComponent<rs::physics::Collider>();
  const auto& children = GetTransform().Children();
  if (!doorLeft && !children.empty()) doorLeft = rs::TransformRef(children[0]);
  if (!doorRight && children.size() > 1) doorRight = rs::TransformRef(children[1]);
  RS_CHECK(doorCollider, "Door \"{}\" has no doorCollider", Object().Name());
  RS_CHECK(doorLeft && doorRight, "Door \"{}\" is missing a leaf", Object().Name());
}

void Door::Open() {
  if (_isOpen) return;
  Swing(doorRight.Get(), kRightOpen);
  Swing(doorLeft.Get(), kLeftOpen);
  // The way is clear as soon as the swing starts, not when it ends.
  if (rs::physics::Collider* blocker = doorCollider.Get()) blocker->SetEnabled(false);
  _isOpen = true;
}

void Door::Close() {
  if (!_isOpen) return;
  Swing(doorRight.Get(), kShut);
  Swing(doorLeft.Get(), kShut);
  if (rs::physics::Collider* blocker = doorCollider.Get()) blocker->SetEnabled(true);
  _isOpen = false;
}

void Door::Swing(rs::Transform* leaf, const glm::vec3& localEuler) {
  auto& tweens = GetWorld().System<rs::tween::TweenSystem>();
  if (!leaf) return;
  // A swing still running would fight the new one over the same rotation.
  tweens.KillTweensOf(*leaf);
  tweens.RotateLocal(*leaf, localEuler, tuning.animDuration).SetEase(tuning.ease);
}

}  // namespace game
