/*
 * Picks a direction from the registered entities each frame and turns playerRoot part of the way
 * towards it. Update does nothing until SetEntityFocusList has sorted the entities into enemies
 * and others. While an enemy lives, EnemyDirection averages positions through EnemyAverage and may
 * hold an off-screen direction in _priorityLookDir across frames; with none alive, OthersDirection
 * decides. The lists hold references that are tested before use, so an entity destroyed meanwhile
 * is skipped.
 */
#include "game/world/player/player_camera_controller.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "game/world/player/aim_math.h"
#include "game/world/target/enemy.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/render/virtual_camera_system.h"

namespace game {

namespace {
// The ragdoll's root stands at the enemy's feet: aim at the body, not the floor.
const glm::vec3 kAimAboveTheRagdollRoot{0.0f, 1.0f, 0.0f};
}  // namespace

void PlayerCameraController::SetEntityFocusList(const std::vector<BaseEntity*>& entities) {
  _entities.assign(entities.begin(), entities.end());
  _enemiesList.clear();
  _othersList.clear();
  for (BaseEntity* entity : entities) {
    if (!entity) continue;
    // Exactly an enemy: the view follows walkers, not other kinds of target built on them.
    if (typeid(*entity) == typeid(Enemy))
      _enemiesList.emplace_back(static_cast<Enemy*>(entity));
    else
      _othersList.emplace_back(entity);
  }
  _hasSetEnemyFocus = true;
}

void PlayerCameraController::Start() {
  _mainCamera = GetWorld().System<rs::VirtualCameraSystem>().ActiveCamera();
  if (!_mainCamera)
    rs::log::Error("{}: PlayerCameraController found no active camera; every enemy counts as on screen",
                   Object().Name());
  if (!playerRoot) rs::log::Error("{}: PlayerCameraController has no playerRoot to turn", Object().Name());
}

void PlayerCameraController::Update() {
  rs::Transform* root = playerRoot.Get();
  if (!_hasSetEnemyFocus || !root) return;
  glm::vec3 direction;
  if (AllEnemiesDead()) {
    // Drops a turn still being held, so it cannot steer the view when new enemies are registered
    // later.
    _priorityLookDir = glm::vec3(0.0f);
    std::optional<glm::vec3> others = OthersDirection();
    if (!others) return;
    direction = *others;
  } else {
    direction = EnemyDirection();
  }
  const glm::quat current = root->Rotation();
  glm::quat target = LookRotation(direction, current);
  if (glm::dot(current, target) < 0.0f) target = -target;  // the short way round
  // The real frame time is the blend weight: a 0.02 s frame covers 2 percent of what is left, so
  // the turn slows as it closes in. The cap at 1 keeps a long frame from overshooting, and the
  // weighted sum has to be normalized to be a rotation again.
  const float t = std::clamp(GetWorld().GetClock().RealDeltaTime(), 0.0f, 1.0f);
  root->SetRotation(glm::normalize(current * (1.0f - t) + target * t));
}

// True for an empty list too, so a stage without enemies turns to its other targets at once.
bool PlayerCameraController::AllEnemiesDead() const {
  return std::all_of(_enemiesList.begin(), _enemiesList.end(),
                     [](const rs::Ref<Enemy>& e) { return !e || e->isDead(); });
}

glm::vec3 PlayerCameraController::EnemyAverage(OffScreen offScreen) const {
  const bool includeLeft = offScreen == OffScreen::LeftToo;
  const bool includeRight = offScreen == OffScreen::RightToo;
  const rs::Camera* camera = _mainCamera.Get();
  glm::vec3 sum(0.0f);
  int count = 0;
  for (const rs::Ref<Enemy>& ref : _enemiesList) {
    const Enemy* enemy = ref.Get();
    if (!enemy || enemy->isDead()) continue;
    // Only the horizontal position counts: 0 is the left edge and 1 the right, so an enemy above
    // or below the picture is still in view. Without a camera 0.5 puts everyone on screen.
    const float x = camera ? camera->WorldToViewportPoint(enemy->GetTransform().Position()).x : 0.5f;
    if ((x < 0.0f && !includeLeft) || (x > 1.0f && !includeRight)) continue;
    // Without a ragdoll (reported when the enemy is created) its own origin stands in.
    const rs::Transform* body = enemy->physicsRoot();
    sum += (body ? body->Position() : enemy->GetTransform().Position()) + kAimAboveTheRagdollRoot;
    ++count;
  }
  // The zero vector doubles as "nobody found", which EnemyDirection tests for.
  return count > 0 ? sum / static_cast<float>(count) : glm::vec3(0.0f);
}

glm::vec3 PlayerCameraController::EnemyDirection() {
  const rs::Transform& root = *playerRoot;
  if (_priorityLookDir != glm::vec3(0.0f)) {
    const glm::vec3 forward = root.Forward();
    const float lengths = glm::length(forward) * glm::length(_priorityLookDir);
    // Rounding can push the cosine just past 1, where acos gives NaN; the clamp prevents that.
    const float degrees =
        lengths < 1e-15f
            ? 0.0f
            : glm::degrees(std::acos(std::clamp(glm::dot(forward, _priorityLookDir) / lengths, -1.0f, 1.0f)));
    if (degrees >= kPriorityReachedDegrees) return _priorityLookDir;
    _priorityLookDir = glm::vec3(0.0f);
  }
  glm::vec3 target = EnemyAverage(OffScreen::Excluded);
  bool remember = false;
  if (target == glm::vec3(0.0f)) {
    // Nobody is on screen at this point, so this averages only enemies off the left edge; the
    // right is tried when there are none.
    target = EnemyAverage(OffScreen::LeftToo);
    if (target == glm::vec3(0.0f)) target = EnemyAverage(OffScreen::RightToo);
    remember = target != glm::vec3(0.0f);
  }
  const glm::vec3 direction = DirectionTowards(root.Position(), target);
  // Only an off-screen direction is held, so the turn carries on when the first of those enemies
  // comes into view. Directions to visible enemies are worked out anew each frame.
  if (remember) _priorityLookDir = direction;
  return direction;
}

std::optional<glm::vec3> PlayerCameraController::OthersDirection() const {
  glm::vec3 sum(0.0f);
  int count = 0;
  for (const rs::Ref<BaseEntity>& ref : _othersList) {
    const BaseEntity* entity = ref.Get();
    if (!entity || entity->isDead()) continue;
    sum += entity->GetTransform().Position();
    ++count;
  }
  // No living target leaves the view untouched, whereas a target straight above or below gives a
  // zero direction, for which LookRotation keeps the current facing.
  if (count == 0) return std::nullopt;
  glm::vec3 flat = sum / static_cast<float>(count) - playerRoot->Position();
  flat.y = 0.0f;
  const float length = glm::length(flat);
  return length > 0.00001f ? flat / length : glm::vec3(0.0f);
}

}  // namespace game
