/*
 * Takes a log pile from held, to spilled, to gone. OnCreate gathers and checks the parts and holds
 * the logs; OnDead opens the lid, releases the logs, sends the pusher forward and starts
 * ClearAway, which shrinks the logs and destroys the pile.
 */
#include "game/world/props/wood_logs.h"

#include "platform/core/world.h"
#include "platform/log/check.h"
#include "platform/physics/rigid_body.h"
#include "platform/tween/tween_system.h"

namespace game {

namespace {
const glm::vec3 kLidOpenEuler{-165.0f, 0.0f, 0.0f};
}

void WoodLogs::OnCreate() {
  DestructibleObject::OnCreate();
  // The pusher has a rigid body too, so it is passed along to be left out of the logs.
  loose_bodies::FillIfEmpty(logs, Object(), helperCollider.Get());
  RS_CHECK(!logs.empty(), "Log pile \"{}\" has no logs", Object().Name());
  RS_CHECK(lid, "Log pile \"{}\" has no lid", Object().Name());
  RS_CHECK(helperCollider, "Log pile \"{}\" has no helperCollider", Object().Name());
  loose_bodies::Hold(logs);
}

void WoodLogs::OnDead(int, rs::SceneObject*) {
  auto& tweens = GetWorld().System<rs::tween::TweenSystem>();
  if (rs::Transform* gate = lid.Get()) {
    tweens.KillTweensOf(*gate);
    tweens.RotateLocal(*gate, kLidOpenEuler, kLidSeconds).SetEase(rs::tween::Ease::OutBounce);
  }
  loose_bodies::Release(logs);
  if (rs::Transform* pusher = helperCollider.Get()) {
    tweens.KillTweensOf(*pusher);
    // Only z changes, so the pusher slides level.
    glm::vec3 end = pusher->LocalPosition();
    end.z = kHelperZ;
    tweens.MoveLocal(*pusher, end, kHelperSeconds).SetEase(rs::tween::Ease::Linear);
  }
  StartRoutine(ClearAway());
}

rs::Routine WoodLogs::ClearAway() {
  co_await rs::WaitRealSeconds(kShrinkAfterRealSeconds);
  auto& tweens = GetWorld().System<rs::tween::TweenSystem>();
  for (const auto& log : logs) {
    // A log whose body is already gone is skipped.
    if (rs::physics::RigidBody* body = log.Get()) {
      tweens.KillTweensOf(body->GetTransform());
      tweens.Scale(body->GetTransform(), glm::vec3(0.0f), kShrinkSeconds);
    }
  }
  // Waits 0.55 s against a shrink of 0.5 s, so at normal speed the logs vanish before the pile is
  // destroyed.
  co_await rs::WaitRealSeconds(kRemoveAfterShrinkRealSeconds);
  GetWorld().Destroy(Object());
}

}  // namespace game
