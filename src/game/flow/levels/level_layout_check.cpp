/*
 * Plays a level through on the ground plane and reports whatever breaks the layout rules. One
 * pose, starting at the spawn, is carried through the stages in order: a stage's moves shift it,
 * then its money boxes and enemies are measured from where it ends up. The legs walked by the
 * player and the enemies gather in one list, tested against floor, shapes and walls at the end, so
 * those problems follow the placement ones. Problems are appended to the caller's list; nothing is
 * returned.
 */
#include "game/flow/levels/level_layout_check.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace game {
namespace {

// Drops the height, so a shape blocks a walk at whatever height it sits; the result's y is the
// world's z.
glm::vec2 Ground(const glm::vec3& point) { return {point.x, point.z}; }
// Yaw is in degrees: 0 looks along -z, (0, -1) here, and 90 along -x, (-1, 0).
glm::vec2 Forward(float yaw) { return {-std::sin(glm::radians(yaw)), -std::cos(glm::radians(yaw))}; }

struct Pose {
  glm::vec2 position;  // (x, z)
  float yaw = 0.0f;
};

// A stretch of ground someone walks, and the JSON path of what makes them walk it.
struct Walk {
  glm::vec2 from;
  glm::vec2 to;
  std::string path;
};

// The path of the wall or shape standing on `at` (with `margin` for a body's width), if any.
std::optional<std::string> Obstacle(const EnvironmentDescription& environment, glm::vec2 at, float margin) {
  for (size_t i = 0; i < environment.shapes.size(); ++i) {
    const ShapeDescription& shape = environment.shapes[i];
    const glm::vec2 offset = at - Ground(shape.position);
    bool inside = false;
    if (shape.shape == ShapeKind::Cylinder) {
      // size.x is the diameter, and yaw plays no part.
      inside = glm::length(offset) < shape.size.x / 2 + margin;
    } else {
      const float c = std::cos(glm::radians(shape.yaw));
      const float s = std::sin(glm::radians(shape.yaw));
      // Turns the offset back by the shape's yaw to test it along the shape's own axes: at yaw 90
      // an offset of (0, -2) becomes (2, 0), inside a box 4 wide and 1 deep.
      const glm::vec2 local(c * offset.x - s * offset.y, s * offset.x + c * offset.y);
      inside = std::abs(local.x) < shape.size.x / 2 + margin && std::abs(local.y) < shape.size.z / 2 + margin;
    }
    if (inside) return fmt::format("environment.shapes[{}]", i);
  }
  for (size_t i = 0; i < environment.walls.size(); ++i) {
    const WallDescription& wall = environment.walls[i];
    const glm::vec2 along = wall.to - wall.from;
    // Finds the nearest point on the wall's centre line; the clamp stops it at the wall's ends.
    const float t = std::clamp(glm::dot(at - wall.from, along) / glm::dot(along, along), 0.0f, 1.0f);
    if (glm::length(at - (wall.from + along * t)) < wall.thickness / 2 + margin)
      return fmt::format("environment.walls[{}]", i);
  }
  return std::nullopt;
}

std::optional<std::string> FirstObstacle(const EnvironmentDescription& environment, const Walk& walk, float margin) {
  // Samples lie about 0.2 units apart: a 3.1-unit walk gives 15 steps, so 16 points are tested.
  // The minimum of 1 keeps the division below valid for a walk of no length.
  const int samples = std::max(1, static_cast<int>(glm::length(walk.to - walk.from) / 0.2f));
  for (int i = 0; i <= samples; ++i)
    if (auto hit = Obstacle(environment, glm::mix(walk.from, walk.to, static_cast<float>(i) / samples), margin))
      return hit;
  return std::nullopt;
}

// Where the stage's opening moves leave the player; the ground they pass over goes to `walks`.
Pose AfterMoves(Pose pose, const StageDescription& stage, const std::string& stagePath, std::vector<Walk>& walks) {
  for (size_t m = 0; m < stage.moves.size(); ++m) {
    const std::string path = fmt::format("{}.moves[{}]", stagePath, m);
    if (const auto* spline = std::get_if<MovePathDescription>(&stage.moves[m])) {
      // A spline is checked as straight legs between its points. With no points the player stays
      // put, and without lookAtYaw the earlier yaw is kept.
      glm::vec2 from = pose.position;
      for (const glm::vec3& point : spline->points) {
        walks.push_back({from, Ground(point), path});
        from = Ground(point);
      }
      pose = {from, spline->lookAtYaw.value_or(pose.yaw)};
    } else {
      const auto& straight = std::get<MoveToPointDescription>(stage.moves[m]);
      walks.push_back({pose.position, Ground(straight.point), path});
      pose = {Ground(straight.point), straight.yaw};
    }
  }
  return pose;
}

std::string Point(glm::vec2 p) { return fmt::format("({:g}, {:g})", p.x, p.y); }

}  // namespace

void CheckLevelLayout(const LevelDescription& level, std::string_view source, std::vector<std::string>& problems,
                      const LevelLayoutRules& rules) {
  const EnvironmentDescription& environment = level.environment;
  const FloorDescription& floor = environment.floor;
  // The floor is aligned with the axes, size.y runs along z, and its very edge still counts as
  // floor.
  const auto onFloor = [&](glm::vec2 at) {
    const glm::vec2 offset = glm::abs(at - Ground(floor.center));
    return offset.x <= floor.size.x / 2 && offset.y <= floor.size.y / 2;
  };
  const auto problem = [&](const std::string& path, const std::string& why) {
    problems.push_back(fmt::format("{}: {}: {}", source, path, why));
  };

  Pose pose{Ground(level.spawn.position), level.spawn.yaw};
  std::vector<Walk> walks;
  for (size_t s = 0; s < level.stages.size(); ++s) {
    const StageDescription& stage = level.stages[s];
    const std::string stagePath = fmt::format("stages[{}]", s);
    pose = AfterMoves(pose, stage, stagePath, walks);
    if (stage.kind == StageKind::Fight && stage.enemies.empty())
      problem(stagePath, "a fight with no enemies is won before the player can shoot");
    const auto inView = [&](const PlacementDescription& member, const std::string& path) {
      const glm::vec2 at = Ground(member.position);
      const glm::vec2 offset = at - pose.position;
      const float distance = glm::length(offset);
      if (distance < rules.nearest || distance > rules.farthest)
        problem(path, fmt::format(
                          "stands {:.1f} units from where the stage's moves leave the player {}; keep it {:g} to {:g}",
                          distance, Point(pose.position), rules.nearest, rules.farthest));
      // A member on the player's very spot counts as dead ahead, which avoids dividing by zero.
      // From (0, 0) at yaw 0, one at (5, -15) is 18.4 degrees off and is reported under the
      // default 17.
      const float cosine = distance > 0.0f ? glm::dot(offset / distance, Forward(pose.yaw)) : 1.0f;
      const float angle = glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f)));
      if (angle > rules.widestDegrees)
        problem(path,
                fmt::format("stands {:.0f} degrees off the view's centre (at most {:g}): out of view it never walks",
                            angle, rules.widestDegrees));
      if (!onFloor(at)) problem(path, "stands off the floor");
    };
    for (size_t b = 0; b < stage.moneyBoxes.size(); ++b)
      inView(stage.moneyBoxes[b], fmt::format("{}.moneyBoxes[{}]", stagePath, b));
    for (size_t e = 0; e < stage.enemies.size(); ++e) {
      const PlacementDescription& member = stage.enemies[e];
      const std::string path = fmt::format("{}.enemies[{}]", stagePath, e);
      inView(member, path);
      glm::vec2 from = Ground(member.position);
      if (member.values.priorityMovementPoint) {
        walks.push_back({from, Ground(*member.values.priorityMovementPoint), path + ".priorityMovementPoint"});
        from = Ground(*member.values.priorityMovementPoint);
      }
      walks.push_back({from, pose.position, path});
    }
  }
  for (const Walk& walk : walks) {
    const std::string line = Point(walk.from) + " to " + Point(walk.to);
    // Testing the two ends is enough: the floor is a rectangle, so a straight line between two
    // points on it stays on it.
    if (!onFloor(walk.from) || !onFloor(walk.to)) problem(walk.path, "the walk " + line + " leaves the floor");
    if (auto hit = FirstObstacle(environment, walk, rules.bodyMargin))
      problem(walk.path, "the walk " + line + " passes through " + *hit);
  }
}

}  // namespace game
