/*
 * Sets the world's light, sky and fog, then creates the floor, walls and props as scaled unit
 * shapes under one parent. The solid shapes all go through Solid and take their materials from a
 * Palette that lives for the one build call. The floor's centre height is the reference level: it
 * is the floor's top surface, the foot of the walls and the plane shadows fall on. Props bring
 * their own height.
 */
#include "game/scope/level_environment.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <map>
#include <tuple>

#include "platform/physics/box_collider.h"
#include "platform/physics/layers.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_system.h"
#include "platform/render/shapes.h"

namespace game {
namespace {

glm::quat Yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }

// One material per colour, shared by every shape of that colour.
class Palette {
 public:
  rs::MaterialPtr operator()(const glm::vec3& color) {
    // The key is the exact float values, so two colours that differ only slightly get separate
    // materials.
    const auto key = std::make_tuple(color.r, color.g, color.b);
    auto it = _materials.find(key);
    if (it != _materials.end()) return it->second;
    auto material = rs::Material::Create("Environment", rs::ShaderKind::ToonLit, glm::vec4(color, 1.0f));
    _materials.emplace(key, material);
    return material;
  }

 private:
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
  // Cylinders get a box as well, so collision does not follow their round side.
  object.AddComponent<rs::physics::BoxCollider>();
  return object;
}

void ApplyLook(rs::World& world, const EnvironmentDescription& environment) {
  rs::RenderSystem* render = world.GetSystem<rs::RenderSystem>();
  // Without a render system only the look is skipped; the caller still builds the solid objects.
  if (!render) return;
  rs::RenderSettings& look = render->Settings();
  look.lightDirection = glm::normalize(environment.sun.direction);
  look.lightColor = environment.sun.color * environment.sun.intensity;
  look.ambientColor = environment.ambientColor;
  look.skyTopColor = environment.skyTopColor;
  look.skyHorizonColor = environment.skyHorizonColor;
  look.skyBottomColor = environment.floor.color * 0.8f;
  // Written in both cases, so a level without fog switches off fog left on by earlier settings.
  // The colour and distances then keep their old values, which is harmless while the flag is off.
  look.fog = environment.fog.has_value();
  if (environment.fog) {
    look.fogColor = environment.fog->color;
    look.fogStart = environment.fog->start;
    look.fogEnd = environment.fog->end;
  }
  look.shadowPlaneY = environment.floor.center.y;
}

}  // namespace

void BuildLevelEnvironment(rs::World& world, const EnvironmentDescription& environment, rs::Transform* parent) {
  ApplyLook(world, environment);
  Palette palette;
  using rs::shapes::Primitive;

  const FloorDescription& floor = environment.floor;
  constexpr float kFloorThickness = 1.0f;
  // The described centre lies on the walking surface, so the box is lowered by half its thickness:
  // a floor at height 0 fills -1 to 0. The y of the 2D size is the extent along z.
  rs::SceneObject& ground = Solid(world, "Floor", parent, Primitive::Box,
                                  floor.center - glm::vec3(0, kFloorThickness * 0.5f, 0), glm::quat(1, 0, 0, 0),
                                  {floor.size.x, kFloorThickness, floor.size.y}, palette(floor.color));
  ground.SetLayer(rs::physics::kFloorLayer);

  for (const WallDescription& wall : environment.walls) {
    const glm::vec2 along = wall.to - wall.from;
    const float length = glm::length(along);
    if (length <= 0.0f) continue;
    const glm::vec2 middle = (wall.from + wall.to) * 0.5f;
    // Turn the wall's length (local -z) onto the segment.
    const float yaw = glm::degrees(std::atan2(-along.x, -along.y));
    Solid(world, "Wall", parent, Primitive::Box, {middle.x, floor.center.y + wall.height * 0.5f, middle.y}, Yaw(yaw),
          {wall.thickness, wall.height, length}, palette(wall.color));
  }

  for (const ShapeDescription& shape : environment.shapes) {
    const Primitive primitive = shape.shape == ShapeKind::Box ? Primitive::Box : Primitive::Cylinder;
    // A prop's position is the middle of its base: a shape 2 high placed at height 0 gets its
    // centre at 1.
    Solid(world, "Prop", parent, primitive, shape.position + glm::vec3(0, shape.size.y * 0.5f, 0), Yaw(shape.yaw),
          shape.size, palette(shape.color));
  }
}

}  // namespace game
