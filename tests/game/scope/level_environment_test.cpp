/*
 * Builds environments into a world with the runtime systems and checks them through what the game
 * would meet: physics raycasts and the render settings. One test takes its description from a
 * level file and compares the results with that same description, so it holds when the level is
 * retuned. The other writes its own wall, so its numbers can be worked out by hand. Both step one
 * frame before they query.
 */
#include "game/scope/level_environment.h"

#include <gtest/gtest.h>

#include "game/level/level_file.h"
#include "game/scope/runtime_systems.h"
#include "game/shared/content_path.h"
#include "platform/physics/physics_system.h"
#include "platform/render/render_system.h"

namespace game {
namespace {

TEST(LevelEnvironment, TheFloorIsSolidOnItsLayerAndTheLookIsTheLevels) {
  std::optional<LevelDescription> level = LoadLevelFile(LevelFilePath(ContentPath(""), "Level_01"));
  ASSERT_TRUE(level);
  rs::World world;
  AddRuntimeSystems(world);
  rs::SceneObject& root = world.CreateObject("Environment");
  BuildLevelEnvironment(world, level->environment, &root.GetTransform());
  world.Frame(1.0f / 60.0f);

  auto* physics = world.GetSystem<rs::physics::PhysicsSystem>();
  rs::physics::RaycastHit hit;
  const glm::vec3 above = level->environment.floor.center + glm::vec3(0, 5, 0);
  // The mask lets only the Floor layer answer, so a floor on another layer fails here. The ray
  // starts 5 above the floor's center and is 10 long, enough to reach it.
  ASSERT_TRUE(physics->Raycast(above, {0, -1, 0}, 10.0f, rs::physics::Layers::GetMask({"Floor"}), hit));
  EXPECT_NEAR(hit.point.y, level->environment.floor.center.y, 1e-3f);

  const rs::RenderSettings& look = world.GetSystem<rs::RenderSystem>()->Settings();
  EXPECT_EQ(look.skyTopColor, level->environment.skyTopColor);
  EXPECT_EQ(look.fog, level->environment.fog.has_value());
}

TEST(LevelEnvironment, AWallStandsOnTheFloorAlongItsSegment) {
  EnvironmentDescription environment;
  environment.floor.center = {0, 0, 0};
  environment.walls.push_back({{-5, -10}, {5, -10}, 3.0f, 0.4f, glm::vec3(0.6f)});
  rs::World world;
  AddRuntimeSystems(world);
  BuildLevelEnvironment(world, environment, nullptr);
  world.Frame(1.0f / 60.0f);
  auto* physics = world.GetSystem<rs::physics::PhysicsSystem>();
  rs::physics::RaycastHit hit;
  // A shot from the player's side at chest height meets the wall; one over it does not.
  ASSERT_TRUE(physics->Raycast({4, 1.5f, 0}, {0, 0, -1}, 20.0f, hit));
  // The wall's line is at z = -10 and it is 0.4 thick, so the near face is at -10 + 0.2 = -9.8.
  EXPECT_NEAR(hit.point.z, -9.8f, 1e-2f);  // within the physics margin
  EXPECT_FALSE(physics->Raycast({4, 3.5f, 0}, {0, 0, -1}, 20.0f, rs::physics::Layers::GetMask({"Default"}), hit));
}

}  // namespace
}  // namespace game
