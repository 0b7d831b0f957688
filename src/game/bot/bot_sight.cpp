/*
 * Picks the bot's next shot from scratch at each call. It gathers the living targets with their
 * aim points, drops those out of reach and sorts the rest by priority and then distance. It then
 * walks them in that order and takes the first point that is on screen and whose camera ray meets
 * its target first. The raycasts come last and stop at the first success, so a clear view costs
 * few of them. Candidates hold index ranges into one shared point list, which must stay unchanged
 * until the walk is over.
 */
#include "game/bot/bot_sight.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "game/world/player/player_tap_hit.h"
#include "game/world/props/explosive_barrel.h"
#include "game/world/target/base_entity.h"
#include "game/world/target/enemy.h"
#include "platform/core/insertion_sort.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_system.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_system.h"

namespace game {

namespace {

// Where a shot at this object lands best: the middle of its collider, else its origin.
glm::vec3 Centre(const rs::SceneObject& object) {
  const rs::Transform& transform = object.GetTransform();
  // The collider's centre is in local space, so it has to go through the transform to follow the
  // object's position and rotation.
  if (const auto* collider = object.GetComponent<rs::physics::Collider>())
    return transform.TransformPoint(collider->Center());
  return transform.Position();
}

void EnemyPoints(const Enemy& enemy, std::vector<glm::vec3>& out) {
  rs::puppet::Puppet* puppet = enemy.ragrig();
  // An enemy without a puppet adds no points. Its range stays empty and it is never shot at,
  // though it still counts as living for the barrels.
  if (!puppet) return;
  if (const rs::puppet::Muscle* head = puppet->FindMuscle("Head"))
    if (const rs::Transform* t = head->transform.Get()) out.push_back(Centre(t->Object()));
  for (const rs::puppet::Muscle& muscle : puppet->muscles) {
    // The head was added above, so it is left out here rather than tried a second time.
    if (muscle.name.find("Head") != std::string::npos) continue;
    if (const rs::Transform* t = muscle.transform.Get()) out.push_back(Centre(t->Object()));
  }
}

}  // namespace

void BotSight::ColliderPoints(const rs::SceneObject& object) {
  const size_t first = _points.size();
  _colliders.clear();
  object.GetComponentsInChildren<rs::physics::Collider>(_colliders);
  for (const rs::physics::Collider* collider : _colliders) _points.push_back(Centre(collider->Object()));
  // With no collider found, the origin stands in, so a chest or barrel has at least one point to
  // try.
  if (_points.size() == first) _points.push_back(object.GetTransform().Position());
}

// Entities must be gathered before barrels, because a barrel's priority depends on the living
// enemies found in the first loop.
void BotSight::Collect(const glm::vec3& eye) {
  _candidates.clear();
  _points.clear();
  _livingEnemies.clear();
  _entities.clear();
  _world.FindComponents(_entities);
  for (BaseEntity* entity : _entities) {
    if (entity->isDead()) continue;
    Candidate c;
    c.target = &entity->Object();
    // Indices rather than pointers, since _points may move in memory as it grows.
    c.firstPoint = _points.size();
    if (const auto* enemy = dynamic_cast<const Enemy*>(entity)) {
      c.priority = Priority::Enemy;
      c.headFirst = true;
      EnemyPoints(*enemy, _points);
      _livingEnemies.push_back(entity->GetTransform().Position());
    } else {
      c.priority = Priority::MoneyBox;
      ColliderPoints(entity->Object());
    }
    c.endPoint = _points.size();
    _candidates.push_back(c);
  }

  _barrels.clear();
  _world.FindComponents(_barrels);
  for (ExplosiveBarrel* barrel : _barrels) {
    if (barrel->isDead()) continue;
    const glm::vec3 at = barrel->GetTransform().Position();
    // Measured from origin to origin. Enemies beyond aiming reach count too, as the reach is
    // applied only to candidates, further down.
    const bool catchesEnemy = std::any_of(_livingEnemies.begin(), _livingEnemies.end(), [&](const glm::vec3& enemy) {
      return glm::distance(enemy, at) <= barrel->tuning.damageRadius;
    });
    Candidate c;
    c.target = &barrel->Object();
    c.priority = catchesEnemy ? Priority::ChainBlast : Priority::Barrel;
    c.firstPoint = _points.size();
    ColliderPoints(barrel->Object());
    c.endPoint = _points.size();
    _candidates.push_back(c);
  }
  _entities.clear();
  _barrels.clear();
  _colliders.clear();

  for (Candidate& c : _candidates) c.distance = glm::distance(eye, c.target->GetTransform().Position());
  // Erasing and sorting move whole candidates and leave _points alone, so each range still fits
  // its owner.
  std::erase_if(_candidates, [](const Candidate& c) { return c.distance > PlayerTapHit::kAimDistance; });
  rs::InsertionSort(_candidates.begin(), _candidates.end(), [](const Candidate& a, const Candidate& b) {
    // Priority outranks distance: a ChainBlast barrel 8 away goes before an enemy 3 away, and that
    // enemy before one 5 away.
    if (a.priority != b.priority) return a.priority < b.priority;
    return a.distance < b.distance;
  });
}

std::optional<BotShot> BotSight::BestShot(const rs::Camera& camera) {
  Collect(camera.EyePosition());
  std::optional<BotShot> shot = FirstInView(camera);
  _candidates.clear();  // no pointer into the scene is kept to the next frame
  return shot;
}

std::optional<BotShot> BotSight::FirstInView(const rs::Camera& camera) {
  for (const Candidate& c : _candidates) {
    // All points of one target are tried before the next target, so a visible foot of the first
    // enemy beats the head of the second.
    for (size_t i = c.firstPoint; i < c.endPoint; ++i) {
      glm::vec2 screen;
      if (!OnScreen(camera, _points[i], screen) || !HitsFirst(camera, screen, *c.target)) continue;
      return BotShot{screen, rs::Ref<rs::SceneObject>(c.target), c.headFirst && i == c.firstPoint};
    }
  }
  return std::nullopt;
}

bool BotSight::InsideMargin(const rs::Camera& camera, glm::vec2 screen) const {
  const glm::vec2 size(static_cast<float>(camera.PixelWidth()), static_cast<float>(camera.PixelHeight()));
  // The margin is a share of each side. At 0.02 on 1000 by 500 pixels, x must lie from 20 to 980
  // and y from 10 to 490, ends included.
  const glm::vec2 lo = size * _tuning.screenMargin;
  const glm::vec2 hi = size - lo;
  return screen.x >= lo.x && screen.x <= hi.x && screen.y >= lo.y && screen.y <= hi.y;
}

bool BotSight::OnScreen(const rs::Camera& camera, const glm::vec3& world, glm::vec2& screen) const {
  const glm::vec3 projected = camera.WorldToScreenPoint(world);
  screen = glm::vec2(projected);
  // A point behind the camera can still project inside the screen, so depth is tested too.
  // `screen` is written even when the answer is false.
  return projected.z > 0.0f && InsideMargin(camera, screen);
}

bool BotSight::HitsFirst(const rs::Camera& camera, glm::vec2 screen, const rs::SceneObject& target) {
  // FirstInView has tested this already, but other callers may bring a point of their own.
  if (!InsideMargin(camera, screen)) return false;
  const rs::Ray ray = camera.ScreenPointToRay(screen);
  rs::physics::RaycastHit hit;
  if (!_world.System<rs::physics::PhysicsSystem>().Raycast(ray.origin, ray.direction, PlayerTapHit::kAimDistance, hit))
    return false;
  const rs::physics::Collider* collider = hit.collider.Get();
  // Any collider under the target will do, so a point hidden behind another part of the same body
  // still counts.
  if (!collider || !collider->GetTransform().IsChildOf(target.GetTransform())) return false;
  // Last, as the dearest test: a tap on the HUD never reaches the game.
  return !_world.System<rs::ui::UiSystem>().IsPointerOverUi(screen);
}

}  // namespace game
