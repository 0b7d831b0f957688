// A theme's dressing: window rows, ledges and a kerb on the building fronts that look onto the
// route, lamps on lamp posts, crates and barriers on the pavement; drawn only, in a handful of
// shared materials, and nothing where the theme switches it off.
#include "game/composition/environment_dressing.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "game/composition/straight_route.h"
#include "game/content/reading/content_path.h"
#include "game/flow/levels/level_file.h"
#include "platform/files/temp_folder.h"
#include "platform/log/log.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"

namespace game {
namespace {

// The route runs from the origin 30 m along -z.
LevelDescription Street() { return test::StraightRoute({0, 0, -30}); }

EnvironmentLook Dressed() {
  EnvironmentLook look;
  EnvironmentDressing& d = look.dressing;
  d.buildingHeight = 3.0f;
  d.faceReach = 40.0f;
  d.faceFacing = 0.5f;
  d.storey = 3.0f;
  d.windowWidth = 1.0f;
  d.windowHeight = 1.2f;
  d.windowGap = 1.0f;
  d.windowSill = 0.9f;
  d.windowDepth = 0.05f;
  d.windowColor = {0.1f, 0.1f, 0.2f};
  d.ledgeHeight = 0.1f;
  d.ledgeDepth = 0.15f;
  d.ledgeColor = {0.9f, 0.9f, 0.8f};
  d.kerbHeight = 0.15f;
  d.kerbWidth = 0.3f;
  d.kerbOffset = 1.5f;
  d.kerbColor = {0.7f, 0.7f, 0.7f};
  d.lampHeight = 2.5f;
  d.lampRadius = 0.3f;
  d.lampArm = 0.8f;
  d.lampSize = 0.3f;
  d.lampColor = {1.0f, 0.9f, 0.6f};
  return look;
}

struct Dressing {
  int pieces = 0;
  std::vector<const rs::Transform*> all;
  std::set<const rs::Material*> materials;
  std::set<const rs::Mesh*> meshes;
  int colliders = 0;
};

Dressing Dress(rs::World& world, const LevelDescription& level, const EnvironmentLook& look) {
  rs::SceneObject& root = world.CreateObject("Environment");
  Dressing d;
  d.pieces = BuildEnvironmentDressing(world, level, &root.GetTransform(), look);
  for (const rs::Transform* piece : root.GetTransform().Children()) {
    d.all.push_back(piece);
    const auto* r = piece->Object().GetComponent<rs::MeshRenderer>();
    d.materials.insert(r->sharedMaterial.get());
    d.meshes.insert(r->mesh.get());
    d.colliders += piece->Object().GetComponent<rs::physics::Collider>() != nullptr;
  }
  return d;
}

TEST(EnvironmentDressing, AFrontOntoTheRouteGetsItsWindowsLedgesAndKerbAndABackNothing) {
  LevelDescription level = Street();
  // 7 m wide along the street, 7 m tall, its face 6 m from the route: 3 windows a storey
  // (1 m each, 1 m apart and at the ends), 2 storeys under the roof's edge, ledges at 3 and 6 m,
  // 1 kerb.
  level.environment.shapes.push_back({ShapeKind::Box, {8.5f, 0, -12}, 0.0f, {5, 7, 7}, {0.6f, 0.3f, 0.2f}});
  // Its back row: a building behind it whose only face towards the route is against its wall.
  level.environment.shapes.push_back({ShapeKind::Box, {13.5f, 0, -12}, 0.0f, {5, 8, 7}, {0.6f, 0.3f, 0.2f}});
  rs::World world;
  const Dressing d = Dress(world, level, Dressed());
  const int windows = 3 * 2, sills = windows, ledges = 2, kerbs = 1;
  EXPECT_EQ(d.pieces, windows + sills + ledges + kerbs);
  EXPECT_EQ(static_cast<int>(d.all.size()), d.pieces);
  for (const rs::Transform* piece : d.all) {
    EXPECT_LT(piece->Position().x, 6.0f + 1.6f) << "on the front that faces the route, none on the hidden one";
    EXPECT_GT(piece->Position().x, 4.0f);
  }
  EXPECT_EQ(d.colliders, 0) << "drawn only";
  EXPECT_EQ(d.materials.size(), 3u) << "glass, ledge and kerb: one material each, one draw each";
  EXPECT_EQ(d.meshes.size(), 1u) << "all the unit box";
}

TEST(EnvironmentDressing, ALampPostGetsAnArmAndALampReachingOverTheRoute) {
  LevelDescription level = Street();
  level.environment.shapes.push_back({ShapeKind::Cylinder, {4, 0, -10}, 0.0f, {0.3f, 4, 0.3f}, {0.2f, 0.2f, 0.2f}});
  level.environment.shapes.push_back({ShapeKind::Cylinder, {-4, 0, -10}, 0.0f, {1.2f, 4, 1.2f}, {0.3f, 0.5f, 0.2f}});
  rs::World world;
  const Dressing d = Dress(world, level, Dressed());
  ASSERT_EQ(d.pieces, 2) << "the thin post only: a thick cylinder is a tree or a pillar";
  const glm::vec3 lamp = d.all[1]->Position();
  EXPECT_NEAR(lamp.x, 4.0f - 0.8f, 1e-3f) << "at the arm's end, towards the route";
  EXPECT_GT(lamp.y, 3.5f);
}

TEST(EnvironmentDressing, PavementPropsKeepClearOfEnemiesAndTakeTurns) {
  LevelDescription level = Street();
  EnvironmentLook look = Dressed();
  look.dressing.propEvery = 1.0f;
  look.dressing.crateSize = 0.7f;
  look.dressing.barrierLength = 1.6f;
  look.dressing.barrierHeight = 0.9f;
  look.dressing.windowWidth = 0.0f;  // fronts with props only (and kerbs)
  look.dressing.ledgeHeight = 0.0f;
  for (float z : {-5.0f, -12.0f, -19.0f, -26.0f})
    level.environment.shapes.push_back({ShapeKind::Box, {8.5f, 0, z}, 0.0f, {5, 6, 6}, {0.5f, 0.5f, 0.5f}});
  rs::World world;
  const int kerbs = 4;
  const int barrier = 5, crates = 3;  // two legs, a bar, two stripes; three crates
  EXPECT_EQ(Dress(world, level, look).pieces, kerbs + 2 * barrier + 2 * crates);

  // An enemy standing where the second front's props (a barrier) would go keeps it clear.
  PlacementDescription enemy;
  enemy.templateName = "Enemy";
  enemy.position = {6.0f - 0.75f, 0, -12.0f + 1.5f};
  level.stages[0].enemies.push_back(enemy);
  rs::World again;
  EXPECT_EQ(Dress(again, level, look).pieces, kerbs + barrier + 2 * crates);
}

TEST(EnvironmentDressing, TheShippedStreetIsDressedInAFewDrawsAndAThemeWithoutDressingIsNot) {
  rs::log::Capture log(rs::log::Level::Warning);
  const std::optional<LevelDescription> street = LoadLevelFile(LevelFilePath(ContentPath(""), "Level_01"));
  ASSERT_TRUE(street);
  rs::World world;
  const Dressing d = Dress(world, *street, LoadEnvironmentLook(street->environment.theme));
  EXPECT_GT(d.pieces, 100);
  EXPECT_EQ(d.colliders, 0);
  EXPECT_LE(d.materials.size(), 8u) << "windows, ledges, kerbs, lamps and their arms, crates, barriers, stripes";

  const std::optional<LevelDescription> canyon = LoadLevelFile(LevelFilePath(ContentPath(""), "Level_04"));
  ASSERT_TRUE(canyon);
  rs::World other;
  EXPECT_EQ(Dress(other, *canyon, LoadEnvironmentLook(canyon->environment.theme)).pieces, 0) << "cliffs get no windows";
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
}

TEST(EnvironmentDressing, AFaultyDressingValueIsNamedByFileAndPathAndNotTaken) {
  rs::testing::TempFolder folder;
  std::ofstream(folder / "looks.json")
      << R"({"default": {"dressing": {"storey": 3}}, "themes": {"street": {"dressing": {"storey": 0, "windowColor": "blue"}}}})";
  rs::log::Capture log(rs::log::Level::Error);
  const EnvironmentLook look = LoadEnvironmentLook(folder / "looks.json", "street");
  EXPECT_EQ(look.dressing.storey, 3.0f);
  ASSERT_EQ(log.Lines().size(), 2u);
  EXPECT_NE(log.Lines()[0].text.find("data/environment_looks.json: themes.street.dressing.storey"), std::string::npos)
      << log.Lines()[0].text;
  EXPECT_NE(log.Lines()[1].text.find("themes.street.dressing.windowColor"), std::string::npos) << log.Lines()[1].text;
}

}  // namespace
}  // namespace game
