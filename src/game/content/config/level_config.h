#pragma once
// The level list: scene names in playing order; element i is the level the player sees as
// number i + 1. Authored in content/data/level_config.json.
#include "platform/core/ref.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class ContentFile;

class LevelConfig : public rs::Tracked {
 public:
  static constexpr std::string_view kAuthoredFile = "data/level_config.json";
  // Past the end of the list its last five levels repeat. It needs 15: the game evolves twice
  // before the levels that repeat.
  static constexpr size_t kMinimumLevels = 15;

  std::vector<std::string> levelList;

  // The shipped file's list (built into the game), so play goes on without the installed one.
  LevelConfig();

  // Replaces the list with the authored one. A fault (logged with the file and JSON path)
  // keeps the list as it was (the shipped one at first); false then.
  bool LoadAuthored(const std::filesystem::path& file);

  // The scene for a level index: below 0 the first level; past the end a cycle through the
  // last five elements.
  std::string GetLevelClamped(int index) const;

 private:
  bool Read(ContentFile&& content);
};

}  // namespace game
