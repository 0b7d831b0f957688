// The shipped levels: every file loads cleanly, the level list names only levels that exist,
// and each fight is playable as authored: the group stands ahead of where the opening moves
// leave the player, in view, with nothing static on the lines the enemies walk, and holds only
// enemies, so no stage waits on a target a player has no reason to shoot.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "game/composition/game_templates.h"
#include "game/composition/runtime_systems.h"
#include "game/flow/levels/level_file.h"
#include "game/flow/levels/level_layout_check.h"
#include "game/world/target/enemy.h"
#include "platform/core/world.h"
#include "platform/files/files.h"
#include "platform/log/log.h"

namespace {

namespace fs = std::filesystem;

const fs::path kContent = RAILSHOT_SOURCE_CONTENT;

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
  std::optional<std::string> doc =
      rs::files::ReadAll(kContent.parent_path() / "docs" / "content-format.md", rs::files::kMaxContentBytes);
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
  std::optional<std::string> text = rs::files::ReadAll(config, rs::files::kMaxContentBytes);
  ASSERT_TRUE(text.has_value());
  nlohmann::json list = nlohmann::json::parse(*text).at("levelList");
  EXPECT_GE(list.size(), 15u);
  for (const nlohmann::json& name : list) {
    EXPECT_TRUE(fs::exists(game::LevelFilePath(kContent, name.get<std::string>()))) << name;
  }
}

// Two evolves, pistol to shotgun and shotgun to rifle, both before the levels that repeat once
// the list is played through (its last five, Level_16 to Level_20): a third would wrap the rifle back to the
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
    EXPECT_FALSE(evolves && level.name >= "Level_16") << level.name << " is repeated after the list";
  }
  EXPECT_EQ(evolving, 2);
}

// The layout rules (game/flow/levels/level_layout_check.h): groups ahead and in view, walks clear.
TEST(LevelContent, GroupsStandAheadInViewWithClearWalks) {
  std::vector<std::string> problems;
  for (const game::LevelDescription& level : LoadAll()) game::CheckLevelLayout(level, level.name, problems);
  for (const std::string& problem : problems) ADD_FAILURE() << problem;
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
