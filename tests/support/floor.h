#pragma once
// A flat floor on the "Floor" layer with its top at y = 0, for scenes built in tests.
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/layers.h"

namespace rs::testing {

inline SceneObject& MakeFloor(World& world, float size = 60.0f) {
  SceneObject& floor = world.CreateObject("Floor");
  floor.SetLayer(physics::kFloorLayer);
  floor.GetTransform().SetPosition({0, -0.5f, 0});
  floor.AddComponent<physics::BoxCollider>().SetSize({size, 1, size});
  return floor;
}

}  // namespace rs::testing
