/*
 * Turns a level's description into scene objects: a floor, walls and props with colliders, then
 * collider-free dashes along the route. BuildLevelEnvironment first writes light, sky and fog into
 * the shared render environment, then makes each solid through one Palette, so equal colours share
 * a material. BuildRouteMarks flattens the points from RoutePoints onto the ground and walks them
 * by distance.
 */
#include "game/composition/level_environment.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <map>
#include <tuple>
#include <variant>
#include <vector>

#include "platform/physics/box_collider.h"
#include "platform/physics/layers.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_system.h"
#include "platform/render/shapes.h"
#include "platform/spline/spline_path.h"

namespace game {
namespace {

glm::quat Yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }

// One material per colour, shared by every shape of that colour, in the look's palette.
class Palette {
 public:
  // Keeps a reference, so the look must outlive the palette; BuildLevelEnvironment uses it only
  // within its own call.
  explicit Palette(const EnvironmentLook& look) : _look(look) {}

  rs::MaterialPtr operator()(const glm::vec3& color) {
    // Keyed by the authored colour before restyling, compared exactly: two colours that differ
    // slightly get two materials.
    const auto key = std::make_tuple(color.r, color.g, color.b);
    auto it = _materials.find(key);
    if (it != _materials.end()) return it->second;
    auto material = rs::Material::Create("Environment", rs::ShaderKind::ToonLit, glm::vec4(_look.Restyle(color), 1.0f));
    material->SetFloat("_Detail", _look.detail);
    material->SetFloat("_Bands", _look.bands);
    material->SetFloat("_Grid", _look.grid);
    material->SetFloat("_Edge", _look.edge);
    _materials.emplace(key, material);
    return material;
  }

 private:
  const EnvironmentLook& _look;
  std::map<std::tuple<float, float, float>, rs::MaterialPtr> _materials;
};

// A unit shape scaled to `size`, drawn and solid.
rs::SceneObject& Solid(rs::World& world, const char* name, rs::Transform* parent, rs::shapes::Primitive primitive,
                       const glm::vec3& center, const glm::quat& rotation, const glm::vec3& size,
                       rs::MaterialPtr material) {
  rs::SceneObject& object = world.CreateObject(name, parent);
  rs::Transform& t = object.GetTransform();
  t.SetPositionAndRotation(center, rotation);
  t.SetLocalScale(size);
  object.AddComponent<rs::MeshRenderer>(rs::shapes::Unit(primitive), std::move(material));
  // Cylinders get a box collider as well.
  object.AddComponent<rs::physics::BoxCollider>();
  return object;
}

// Takes no EnvironmentLook, so light, sky and fog keep their authored colours while the shapes are
// restyled.
void ApplyLook(rs::World& world, const EnvironmentDescription& environment) {
  rs::RenderEnvironment& look = world.System<rs::RenderSystem>().Environment();
  look.lightDirection = glm::normalize(environment.sun.direction);
  look.lightColor = environment.sun.color * environment.sun.intensity;
  look.ambientColor = environment.ambientColor;
  look.skyTopColor = environment.skyTopColor;
  look.skyHorizonColor = environment.skyHorizonColor;
  look.skyBottomColor = environment.floor.color * 0.8f;
  // Written even without fog, which switches off what an earlier level turned on; the colour and
  // distances then keep their old values.
  look.fog = environment.fog.has_value();
  if (environment.fog) {
    look.fogColor = environment.fog->color;
    look.fogStart = environment.fog->start;
    look.fogEnd = environment.fog->end;
  }
  look.shadowPlaneY = environment.floor.center.y;
}

}  // namespace

void BuildLevelEnvironment(rs::World& world, const EnvironmentDescription& environment, rs::Transform* parent,
                           const EnvironmentLook& look) {
  ApplyLook(world, environment);
  Palette palette(look);
  using rs::shapes::Primitive;

  const FloorDescription& floor = environment.floor;
  constexpr float kFloorThickness = 1.0f;
  // The box is lowered by half its thickness so that its top lies at floor.center.y: with the
  // floor at 0 it spans -1 to 0. The floor's size is two-dimensional, so size.y is its depth along
  // z.
  rs::SceneObject& ground =
      Solid(world, "Floor", parent, Primitive::Box, floor.center - glm::vec3(0, kFloorThickness * 0.5f, 0),
            glm::quat(1, 0, 0, 0), {floor.size.x, kFloorThickness, floor.size.y}, palette(floor.color));
  ground.SetLayer(rs::physics::kFloorLayer);

  for (const WallDescription& wall : environment.walls) {
    const glm::vec2 along = wall.to - wall.from;
    const float length = glm::length(along);
    // A segment with equal ends has no direction to turn to.
    if (length <= 0.0f) continue;
    const glm::vec2 middle = (wall.from + wall.to) * 0.5f;
    // Turn the wall's length (local -z) onto the segment.
    const float yaw = glm::degrees(std::atan2(-along.x, -along.y));
    // Walls stand on the floor's height: one 3 high on a floor at 0 is centred at 1.5. A segment
    // along +x gives a yaw of -90, which carries -z onto +x.
    Solid(world, "Wall", parent, Primitive::Box, {middle.x, floor.center.y + wall.height * 0.5f, middle.y}, Yaw(yaw),
          {wall.thickness, wall.height, length}, palette(wall.color));
  }

  for (const ShapeDescription& shape : environment.shapes) {
    const Primitive primitive = shape.shape == ShapeKind::Box ? Primitive::Box : Primitive::Cylinder;
    // The position is the middle of the shape's base, so the centre is lifted by half the height.
    Solid(world, "Prop", parent, primitive, shape.position + glm::vec3(0, shape.size.y * 0.5f, 0), Yaw(shape.yaw),
          shape.size, palette(shape.color));
  }
}

namespace {

constexpr float kDashEvery = 1.6f;
constexpr float kDashLength = 0.6f;
constexpr float kDashWidth = 0.14f;
constexpr float kDashHeight = 0.012f;
constexpr float kClearOfSpawn = 2.5f;  // none right under the eye at the start

}  // namespace

// Starts with the spawn, so the result is never empty. Points keep their own heights, and
// neighbours may coincide, for example where a path begins at the previous destination.
std::vector<glm::vec3> RoutePoints(const LevelDescription& level) {
  std::vector<glm::vec3> route{level.spawn.position};
  for (const StageDescription& stage : level.stages) {
    for (const MovementDescription& move : stage.moves) {
      if (const auto* point = std::get_if<MoveToPointDescription>(&move)) {
        // A move that uses itself as destination adds no point.
        if (!point->useSelfAsDestination) route.push_back(point->point);
      } else if (const auto* path = std::get_if<MovePathDescription>(&move)) {
        const rs::SplinePath spline(path->points);
        // One step per half metre of curve, but at least two: a length of 10 gives 20 steps and 21
        // points, a length of 0.6 gives 2 steps and 3 points.
        const int samples = std::max(2, static_cast<int>(spline.Length() / 0.5f));
        for (int i = 0; i <= samples; ++i) route.push_back(spline.EvaluatePosition(static_cast<float>(i) / samples));
      }
    }
  }
  return route;
}

void BuildRouteMarks(rs::World& world, const LevelDescription& level, rs::Transform* parent,
                     const EnvironmentLook& look) {
  if (!look.routeColor) return;
  auto material = rs::Material::Create("RouteMark", rs::ShaderKind::ToonLit, glm::vec4(*look.routeColor, 1.0f));
  const rs::MeshPtr dash = rs::shapes::Unit(rs::shapes::Primitive::Box);
  const std::vector<glm::vec3> route = RoutePoints(level);
  // Half the dash's height above the floor, so its underside rests on it.
  const float groundY = level.environment.floor.center.y + kDashHeight * 0.5f;
  float travelled = 0.0f;
  // Both counters measure metres along the whole route, so dashes fall at 2.5, 4.1, 5.7 and so on.
  float nextDash = kClearOfSpawn;
  for (size_t i = 1; i < route.size(); ++i) {
    glm::vec2 from(route[i - 1].x, route[i - 1].z);
    const glm::vec2 to(route[i].x, route[i].z);
    const float length = glm::length(to - from);
    // Skips coinciding points, which would otherwise divide by zero below.
    if (length < 1e-4f) continue;
    const glm::vec2 along = (to - from) / length;
    const float yaw = glm::degrees(std::atan2(-along.x, -along.y));
    // The spacing carries across corners because nextDash is not reset per segment. With segments
    // of 3 and 4 metres, the first holds the dash at 2.5; the second, starting at 3, holds those
    // at 4.1 and 5.7, placed 1.1 and 2.7 metres into it.
    while (nextDash <= travelled + length) {
      const glm::vec2 at = from + along * (nextDash - travelled);
      rs::SceneObject& mark = world.CreateObject("RouteMark", parent);
      rs::Transform& t = mark.GetTransform();
      t.SetPositionAndRotation({at.x, groundY, at.y}, Yaw(yaw));
      t.SetLocalScale({kDashWidth, kDashHeight, kDashLength});
      mark.AddComponent<rs::MeshRenderer>(dash, material);
      nextDash += kDashEvery;
    }
    travelled += length;
  }
}

}  // namespace game
