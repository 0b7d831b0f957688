#pragma once
// A small physics scene for tests: a world with the physics system and helpers that make
// floors, boxes and balls.
#include <string>

#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/layers.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/sphere_collider.h"

namespace rs::physics::test {

inline constexpr float kFrame = 1.0f / 60.0f;

struct PhysicsScene {
  World world;
  PhysicsSystem& physics = world.AddSystem<PhysicsSystem>();

  // Runs whole frames covering `seconds` of game time.
  void Run(float seconds, float frame = kFrame) {
    const int frames = static_cast<int>(seconds / frame + 0.5f);
    for (int i = 0; i < frames; ++i) world.Frame(frame);
  }

  SceneObject& Box(const std::string& name, const glm::vec3& position, const glm::vec3& size,
                   int layer = kDefaultLayer) {
    world.BeginBatch();
    SceneObject& o = world.CreateObject(name);
    o.SetLayer(layer);
    o.GetTransform().SetPosition(position);
    o.AddComponent<BoxCollider>().SetSize(size);
    world.EndBatch();
    return o;
  }

  // A wide static floor whose top is at y = 0.
  SceneObject& Floor() { return Box("Floor", {0, -0.5f, 0}, {100, 1, 100}, kFloorLayer); }

  RigidBody& Ball(const std::string& name, const glm::vec3& position, float radius = 0.25f, float mass = 1.0f) {
    world.BeginBatch();
    SceneObject& o = world.CreateObject(name);
    o.GetTransform().SetPosition(position);
    o.AddComponent<SphereCollider>().SetRadius(radius);
    RigidBody& body = o.AddComponent<RigidBody>();
    body.SetMass(mass);
    world.EndBatch();
    return body;
  }
};

}  // namespace rs::physics::test
