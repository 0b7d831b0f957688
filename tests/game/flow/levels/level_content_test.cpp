// The shipped levels: every file loads cleanly, the level list names only levels that exist,
// and each fight is playable as authored: the group stands ahead of where the opening moves
// leave the player, in view, with nothing static on the lines the enemies walk, and holds only
// enemies, so no stage waits on a target a player has no reason to shoot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "game/composition/game_templates.h"
#include "game/composition/runtime_systems.h"
#include "game/flow/levels/level_file.h"
#include "game/world/target/enemy.h"
#include "platform/core/world.h"
#include "platform/files/files.h"
#include "platform/log/log.h"

namespace {

namespace fs = std::filesystem;

const fs::path kContent = RAILSHOT_SOURCE_CONTENT;

struct Pose {
  glm::vec2 position;  // (x, z)
  float yaw;
};

glm::vec2 Ground(const glm::vec3& point) { return {point.x, point.z}; }
glm::vec2 Forward(float yaw) { return {-std::sin(glm::radians(yaw)), -std::cos(glm::radians(yaw))}; }

std::vector<fs::path> LevelFiles() {
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(kContent / "levels")) {
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<game::LevelDescription> LoadAll() {
  std::vector<game::LevelDescription> levels;
  for (const fs::path& file : LevelFiles()) {
    if (std::optional<game::LevelDescription> level = game::LoadLevelFile(file)) levels.push_back(*level);
  }
  return levels;
}

// Where the stage's opening moves leave the player, and the ground they pass over.
Pose AfterMoves(Pose pose, const game::StageDescription& stage, std::vector<std::pair<glm::vec2, glm::vec2>>& route) {
  for (const game::MovementDescription& move : stage.moves) {
    if (const auto* path = std::get_if<game::MovePathDescription>(&move)) {
      glm::vec2 from = pose.position;
      for (const glm::vec3& point : path->points) {
        route.emplace_back(from, Ground(point));
        from = Ground(point);
      }
      pose = {from, path->lookAtYaw.value_or(pose.yaw)};
    } else {
      const auto& point = std::get<game::MoveToPointDescription>(move);
      route.emplace_back(pose.position, Ground(point.point));
      pose = {Ground(point.point), point.yaw};
    }
  }
  return pose;
}

// How far the ground point lies inside a static obstacle, with a margin for a body's width.
bool Blocked(const game::EnvironmentDescription& environment, glm::vec2 at, float margin) {
  for (const game::ShapeDescription& shape : environment.shapes) {
    glm::vec2 offset = at - Ground(shape.position);
    if (shape.shape == game::ShapeKind::Cylinder) {
      if (glm::length(offset) < shape.size.x / 2 + margin) return true;
      continue;
    }
    float c = std::cos(glm::radians(shape.yaw));
    float s = std::sin(glm::radians(shape.yaw));
    glm::vec2 local(c * offset.x - s * offset.y, s * offset.x + c * offset.y);
    if (std::abs(local.x) < shape.size.x / 2 + margin && std::abs(local.y) < shape.size.z / 2 + margin) return true;
  }
  for (const game::WallDescription& wall : environment.walls) {
    glm::vec2 along = wall.to - wall.from;
    float t = std::clamp(glm::dot(at - wall.from, along) / glm::dot(along, along), 0.0f, 1.0f);
    if (glm::length(at - (wall.from + along * t)) < wall.thickness / 2 + margin) return true;
  }
  return false;
}

bool SegmentBlocked(const game::EnvironmentDescription& environment, glm::vec2 from, glm::vec2 to, float margin) {
  int samples = std::max(1, static_cast<int>(glm::length(to - from) / 0.2f));
  for (int i = 0; i <= samples; ++i) {
    if (Blocked(environment, glm::mix(from, to, static_cast<float>(i) / samples), margin)) return true;
  }
  return false;
}

TEST(LevelContent, EveryLevelFileLoadsWithoutErrorsOrWarnings) {
  std::vector<fs::path> files = LevelFiles();
  EXPECT_GE(files.size(), 15u);
  for (const fs::path& file : files) {
    rs::log::Capture capture;
    EXPECT_TRUE(game::LoadLevelFile(file).has_value()) << file;
    for (const rs::log::Line& line : capture.Lines()) ADD_FAILURE() << line.text;
  }
}

TEST(LevelContent, TheDocumentedExampleIsAValidLevel) {
  std::optional<std::string> doc = rs::files::ReadAll(kContent.parent_path() / "docs" / "content-format.md");
  ASSERT_TRUE(doc.has_value());
  size_t begin = doc->find("```json\n");
  ASSERT_NE(begin, std::string::npos);
  begin += 8;
  std::string example = doc->substr(begin, doc->find("```", begin) - begin);
  rs::log::Capture capture;
  EXPECT_TRUE(game::ParseLevel(example, "docs/content-format.md", "Example").has_value());
  for (const rs::log::Line& line : capture.Lines()) ADD_FAILURE() << line.text;
}

TEST(LevelContent, EveryListedLevelHasAFile) {
  fs::path config = kContent / "data" / "level_config.json";
  ASSERT_TRUE(fs::exists(config)) << config << " is missing: the game ships its level list";
  std::optional<std::string> text = rs::files::ReadAll(config);
  ASSERT_TRUE(text.has_value());
  nlohmann::json list = nlohmann::json::parse(*text).at("levelList");
  EXPECT_GE(list.size(), 15u);
  for (const nlohmann::json& name : list) {
    EXPECT_TRUE(fs::exists(game::LevelFilePath(kContent, name.get<std::string>()))) << name;
  }
}

// Two evolves, pistol to shotgun and shotgun to rifle, both before the levels that repeat once
// the list is played through (Level_11 to Level_15): a third would wrap the rifle back to the
// pistol.
TEST(LevelContent, LevelsHaveTwoToFiveStagesAndEvolveTwiceBeforeTheRepeatedLevels) {
  int evolving = 0;
  for (const game::LevelDescription& level : LoadAll()) {
    EXPECT_GE(level.stages.size(), 2u) << level.name;
    EXPECT_LE(level.stages.size(), 5u) << level.name;
    bool evolves = false;
    for (const game::StageDescription& stage : level.stages) {
      if (stage.kind == game::StageKind::Evolve) {
        evolves = true;
      } else {
        EXPECT_FALSE(stage.enemies.empty()) << level.name << " " << stage.name;
      }
    }
    evolving += evolves;
    EXPECT_FALSE(evolves && level.name >= "Level_11") << level.name << " is repeated after the list";
  }
  EXPECT_EQ(evolving, 2);
}

TEST(LevelContent, GroupsStandAheadInViewWithClearWalks) {
  for (const game::LevelDescription& level : LoadAll()) {
    const game::EnvironmentDescription& environment = level.environment;
    const game::FloorDescription& floor = environment.floor;
    auto onFloor = [&](glm::vec2 at) {
      glm::vec2 offset = glm::abs(at - Ground(floor.center));
      return offset.x <= floor.size.x / 2 && offset.y <= floor.size.y / 2;
    };
    Pose pose{Ground(level.spawn.position), level.spawn.yaw};
    std::vector<std::pair<glm::vec2, glm::vec2>> walks;  // the player's route and the enemies' lines
    for (const game::StageDescription& stage : level.stages) {
      pose = AfterMoves(pose, stage, walks);
      auto inView = [&](const game::PlacementDescription& member) {
        SCOPED_TRACE(level.name + " " + stage.name + " " + member.templateName);
        glm::vec2 offset = Ground(member.position) - pose.position;
        float distance = glm::length(offset);
        EXPECT_GE(distance, 12.0f);
        EXPECT_LE(distance, 25.0f);
        // Narrow enough for a portrait phone: an enemy out of view never walks.
        float angle = glm::degrees(std::acos(glm::dot(offset / distance, Forward(pose.yaw))));
        EXPECT_LE(angle, 17.0f);
        EXPECT_TRUE(onFloor(Ground(member.position)));
      };
      for (const game::PlacementDescription& box : stage.moneyBoxes) inView(box);
      for (const game::PlacementDescription& member : stage.enemies) {
        inView(member);
        glm::vec2 from = Ground(member.position);
        if (member.values.priorityMovementPoint) {
          walks.emplace_back(from, Ground(*member.values.priorityMovementPoint));
          from = Ground(*member.values.priorityMovementPoint);
        }
        walks.emplace_back(from, pose.position);
      }
    }
    for (const auto& [from, to] : walks) {
      EXPECT_TRUE(onFloor(from) && onFloor(to)) << level.name;
      EXPECT_FALSE(SegmentBlocked(environment, from, to, 0.4f))
          << level.name << ": (" << from.x << ", " << from.y << ") to (" << to.x << ", " << to.y << ")";
    }
  }
}

// A stage is won when its group is dead, and a new player shoots what comes at them: every group
// member must be an enemy (it walks up, attacks and shows a health bar). A chest counted in a
// group held the first stage of the game until its fourth hit, with nothing on screen saying so.
TEST(LevelContent, EveryGroupHoldsOnlyEnemies) {
  rs::World world;
  game::AddRuntimeSystems(world);
  game::RegisterGameTemplates(world.Templates());
  auto isEnemy = [&](const std::string& name) {
    rs::SceneObject* spawned = world.Spawn(name);
    return spawned && spawned->GetComponentInChildren<game::Enemy>(true) != nullptr;
  };
  int boxes = 0;
  for (const game::LevelDescription& level : LoadAll()) {
    for (const game::StageDescription& stage : level.stages) {
      for (const game::PlacementDescription& member : stage.enemies)
        EXPECT_TRUE(isEnemy(member.templateName)) << level.name << " " << stage.name << ": " << member.templateName;
      boxes += static_cast<int>(stage.moneyBoxes.size());
    }
  }
  EXPECT_GT(boxes, 0) << "the levels still pay chests and safes beside their groups";
}

}  // namespace
