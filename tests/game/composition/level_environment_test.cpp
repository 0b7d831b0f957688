/*
 * Checks how a level's environment becomes a physical and visible world, and how the look that
 * styles it is put together. The first tests build floor and walls into a world with the runtime
 * systems, run one frame, then probe the result with rays and read back the render settings. The
 * look tests load themes by name or from a temporary file and compare the outcome with the shipped
 * look, with the log captured so that silence and faults are both checked. The last test lays
 * dashes along a straight route and inspects them as children of their root.
 */
#include "game/composition/level_environment.h"

#include <gtest/gtest.h>

#include <fstream>

#include "game/composition/runtime_systems.h"
#include "game/composition/straight_route.h"
#include "game/content/reading/content_path.h"
#include "game/flow/levels/level_file.h"
#include "platform/files/temp_folder.h"
#include "platform/log/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_system.h"
#include "platform/render/mesh_renderer.h"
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

  auto* physics = world.FindSystem<rs::physics::PhysicsSystem>();
  rs::physics::RaycastHit hit;
  // The ray starts 5 m above the floor's centre and reaches 10 m down, so it ends 5 m below. A hit
  // at the centre's own height means the description's centre lies on the walking surface, not in
  // the middle of a slab.
  const glm::vec3 above = level->environment.floor.center + glm::vec3(0, 5, 0);
  // The mask leaves only the Floor layer in play, so a solid floor placed on another layer would
  // fail here too.
  ASSERT_TRUE(physics->Raycast(above, {0, -1, 0}, 10.0f, rs::physics::Layers::GetMask({"Floor"}), hit));
  EXPECT_NEAR(hit.point.y, level->environment.floor.center.y, 1e-3f);

  const rs::RenderEnvironment& look = world.FindSystem<rs::RenderSystem>()->Environment();
  EXPECT_EQ(look.skyTopColor, level->environment.skyTopColor);
  EXPECT_EQ(look.fog, level->environment.fog.has_value());
}

TEST(LevelEnvironment, AWallStandsOnTheFloorAlongItsSegment) {
  EnvironmentDescription environment;
  environment.floor.center = {0, 0, 0};
  // The segment runs in x and z from (-5, -10) to (5, -10), 3 m high and 0.4 m thick. Half the
  // thickness lies on each side, so the face towards the shot is at z = -10 + 0.2 = -9.8. The ray
  // at height 1.5 meets it and the one at 3.5 passes above the top.
  environment.walls.push_back({{-5, -10}, {5, -10}, 3.0f, 0.4f, glm::vec3(0.6f)});
  rs::World world;
  AddRuntimeSystems(world);
  BuildLevelEnvironment(world, environment, nullptr);
  world.Frame(1.0f / 60.0f);
  auto* physics = world.FindSystem<rs::physics::PhysicsSystem>();
  rs::physics::RaycastHit hit;
  // A shot from the player's side at chest height meets the wall; one over it does not.
  ASSERT_TRUE(physics->Raycast({4, 1.5f, 0}, {0, 0, -1}, 20.0f, hit));
  EXPECT_NEAR(hit.point.z, -9.8f, 1e-2f);  // within the physics margin
  EXPECT_FALSE(physics->Raycast({4, 3.5f, 0}, {0, 0, -1}, 20.0f, rs::physics::Layers::GetMask({"Default"}), hit));
}

TEST(EnvironmentLook, EveryShippedThemeHasItsOwnLookAndUnknownThemesTakeTheDefault) {
  rs::log::Capture log(rs::log::Level::Warning);
  // Falling back is not a fault: the capture is already listening for warnings, and the log must
  // still be empty at the end of the test.
  const EnvironmentLook fallback = LoadEnvironmentLook("no-such-theme");
  EXPECT_GT(fallback.detail, 0.0f);
  ASSERT_TRUE(fallback.routeColor);
  for (const char* level : {"Level_01", "Level_04", "Level_10"}) {
    std::optional<LevelDescription> description = LoadLevelFile(LevelFilePath(ContentPath(""), level));
    ASSERT_TRUE(description);
    // The theme comes from the level file, so a level naming a theme that has no entry would get
    // the fallback's tint and fail the comparison.
    const EnvironmentLook look = LoadEnvironmentLook(description->environment.theme);
    EXPECT_NE(look.tint, fallback.tint) << level << " has no look of its own";
  }
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
}

TEST(EnvironmentLook, APlainLookKeepsColoursAndAFaultIsNamedByFileAndPath) {
  const EnvironmentLook plain;
  // Compared exactly, without a tolerance: a look with nothing set must hand the colour back
  // unchanged, not merely close to it.
  EXPECT_EQ(plain.Restyle({0.2f, 0.5f, 0.7f}), glm::vec3(0.2f, 0.5f, 0.7f));
  EnvironmentLook grey;
  grey.saturation = 0.0f;
  const glm::vec3 g = grey.Restyle({1.0f, 0.0f, 0.0f});
  EXPECT_NEAR(g.r, g.g, 1e-6f);

  rs::testing::TempFolder folder;
  // The stream is a temporary that closes at the end of the statement, so the whole text is on
  // disk before the look is loaded.
  std::ofstream(folder / "looks.json") << R"({"default": {"detail": 1}, "themes": {"snow": {"grid": -2, "bands": 3}}})";
  rs::log::Capture log(rs::log::Level::Error);
  const EnvironmentLook snow = LoadEnvironmentLook(folder / "looks.json", "snow");
  // One bad value costs only itself: grid -2 is refused, while bands 3 from the same theme is
  // still taken.
  EXPECT_EQ(snow.grid, 0.0f) << "the faulty value is not taken";
  EXPECT_EQ(snow.bands, 3.0f);
  EXPECT_EQ(snow.detail, 1.0f) << "from the default";
  ASSERT_EQ(log.Lines().size(), 1u);
  // The message gives the data path and the JSON path of the value, not the temporary file name
  // passed to the loader.
  EXPECT_NE(log.Lines()[0].text.find("data/environment_looks.json: themes.snow.grid"), std::string::npos)
      << log.Lines()[0].text;
}

// The installed file is read over the shipped one: what it lacks, or the whole of it when it
// is missing, keeps the shipped look.
TEST(EnvironmentLook, WhatTheInstalledFileLacksKeepsTheShippedLook) {
  rs::testing::TempFolder folder;
  const EnvironmentLook shipped = LoadEnvironmentLook("canyon");
  {
    // The block ends this capture before the next one starts. A missing file logs one error, while
    // the incomplete file below must log nothing, not even a warning.
    rs::log::Capture log(rs::log::Level::Error);
    const EnvironmentLook missing = LoadEnvironmentLook(folder / "none.json", "canyon");
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(missing.tint, shipped.tint);
    EXPECT_EQ(missing.edge, shipped.edge);
    EXPECT_EQ(missing.routeColor, shipped.routeColor);
  }
  std::ofstream(folder / "looks.json") << R"({"themes": {"canyon": {"grid": 4}}})";
  rs::log::Capture log(rs::log::Level::Warning);
  const EnvironmentLook partial = LoadEnvironmentLook(folder / "looks.json", "canyon");
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(partial.grid, 4.0f);
  EXPECT_EQ(partial.saturation, shipped.saturation);
  EXPECT_EQ(partial.detail, shipped.detail);
}

TEST(RouteMarks, DashesFollowTheRouteOnTheGroundClearOfTheSpawnAndTakeNoShots) {
  const LevelDescription level = test::StraightRoute({0, 0, -20});
  EnvironmentLook look;
  look.routeColor = glm::vec3(1.0f, 0.9f, 0.5f);
  // No systems are added and no frame is run: the marks are there as soon as BuildRouteMarks
  // returns.
  rs::World world;
  rs::SceneObject& root = world.CreateObject("Environment");
  BuildRouteMarks(world, level, &root.GetTransform(), look);
  const auto& marks = root.GetTransform().Children();
  // Marks stand at 2.5 + 1.6 * k metres: k = 10 gives 18.5, and k = 11 would give 20.1, past the
  // end of the 20 m route, so there are 11.
  ASSERT_EQ(marks.size(), 11u);  // every 1.6 m from 2.5 m to 20 m
  for (const rs::Transform* mark : marks) {
    const glm::vec3 p = mark->Position();
    EXPECT_NEAR(p.x, 0.0f, 1e-4f);
    EXPECT_LE(p.z, -2.5f + 1e-4f);
    EXPECT_LT(p.y, 0.02f);
    EXPECT_EQ(mark->Object().GetComponent<rs::physics::Collider>(), nullptr);
  }
  // All one material: the marks cost one instanced draw.
  EXPECT_EQ(marks.front()->Object().GetComponent<rs::MeshRenderer>()->sharedMaterial,
            marks.back()->Object().GetComponent<rs::MeshRenderer>()->sharedMaterial);

  rs::SceneObject& bare = world.CreateObject("Bare");
  // A default-constructed look has no route colour, unlike the loaded fallback look, which must
  // have one.
  BuildRouteMarks(world, level, &bare.GetTransform(), EnvironmentLook{});
  EXPECT_TRUE(bare.GetTransform().Children().empty()) << "no route colour, no marks";
}

}  // namespace
}  // namespace game
