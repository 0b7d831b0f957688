#pragma once
// A level scene built from a level file's text written in the test, read as levels/Test.json.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/composition/level_scene.h"
#include "game/content/progress/game_documents.h"
#include "game/flow/levels/level_file.h"
#include "platform/core/world.h"

namespace game::test {

// Adds `scene`, which builds the level `text` describes; false, failing the test, when the text
// is not a level. `assets` must outlive the scene's loads.
inline bool AddLevelScene(rs::World& world, GameDocuments& assets, const std::string& text,
                          const std::string& scene = "Test") {
  std::optional<LevelDescription> level = ParseLevel(text, "levels/Test.json", "Test");
  EXPECT_TRUE(level) << "the text of the level scene " << scene << " is not a level";
  if (!level) return false;
  world.Scenes().Add(scene, [&assets, level](rs::World& w) { BuildLevelScene(w, *level, assets); });
  return true;
}

}  // namespace game::test
