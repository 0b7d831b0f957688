/*
 * Checks how a level index becomes a scene name and how an authored list takes the place of the
 * built-in one. Look-ups past the end of the list cycle through its last five names, which is why
 * LoadAuthored demands a minimum length. A list that fails to load is logged and leaves the names
 * already in the config untouched, so a config can be used whether or not its load succeeded.
 */
#include "game/content/config/level_config.h"
#include "game/content/reading/content_path.h"

#include "platform/files/files.h"
#include "platform/files/temp_folder.h"
#include "platform/log/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

// Past the end, the distance from the end modulo 5 picks one of the last five names. With 20
// names, index 31 is 11 past the end and 11 % 5 = 1, so it gives the second of them, L16. An index
// below zero gives the first name.
TEST(LevelConfig, GetLevelClampedCyclesThroughTheLastFive) {
  LevelConfig config;
  config.levelList.clear();
  for (int i = 0; i < 20; ++i) config.levelList.push_back("L" + std::to_string(i));
  const std::vector<std::pair<int, std::string>> cases = {{0, "L0"},   {19, "L19"}, {20, "L15"}, {24, "L19"},
                                                          {25, "L15"}, {31, "L16"}, {-3, "L0"},  {-2147483647, "L0"}};
  for (const auto& [index, scene] : cases) EXPECT_EQ(config.GetLevelClamped(index), scene) << index;

  LevelConfig shipped;  // the built-in twenty
  EXPECT_EQ(shipped.GetLevelClamped(0), "Level_01");
  EXPECT_EQ(shipped.GetLevelClamped(19), "Level_20");
  EXPECT_EQ(shipped.GetLevelClamped(20), "Level_16");
  // (2147483647 - 20) % 5 is 2, so the largest index gives Level_18 without overflowing.
  EXPECT_EQ(shipped.GetLevelClamped(2147483647), "Level_" + std::to_string(16 + (2147483647 - 20) % 5));
}

// The built-in list and the shipped file have to stay equal: a level added to one must be added to
// the other.
TEST(LevelConfig, StartsWithTheShippedFilesList) {
  rs::log::Capture capture;
  LevelConfig built;
  LevelConfig installed;
  EXPECT_TRUE(installed.LoadAuthored(ContentPath(std::string(LevelConfig::kAuthoredFile))));
  EXPECT_TRUE(capture.Lines().empty());
  EXPECT_EQ(built.levelList, installed.levelList);
  EXPECT_GE(built.levelList.size(), LevelConfig::kMinimumLevels);
}

TEST(LevelConfig, AListTooShortForTheCycleIsCaughtOnReadAndGuardedOnLookUp) {
  LevelConfig config;
  // Set straight on the field, which goes round the length check made by LoadAuthored.
  config.levelList = {"A", "B", "C"};
  rs::log::Capture capture;
  EXPECT_EQ(config.GetLevelClamped(1), "B");
  EXPECT_EQ(config.GetLevelClamped(3), "A");
  EXPECT_TRUE(capture.Errors().empty());
  // Index 6 is 3 past the end, but three names only have offsets 0 to 2, so the look-up logs an
  // error and falls back to the last name. Index 3 above is 0 past the end and still finds "A".
  EXPECT_EQ(config.GetLevelClamped(6), "C") << "past a short list's end the cycle runs off it";
  EXPECT_EQ(capture.Errors().size(), 1u);
  config.levelList.clear();
  EXPECT_EQ(config.GetLevelClamped(0), "");
}

TEST(LevelConfig, AFaultyAuthoredListIsLoggedAndTheBuiltInListKept) {
  rs::testing::TempFolder temp;
  const std::filesystem::path file = temp / "level_config.json";
  // Fifteen names are the shortest list accepted, so a faulty name added after them is the only
  // fault and sits at index 15.
  std::string fifteen;
  for (int i = 0; i < 15; ++i) fifteen += std::string(i ? ", " : "") + "\"Yard_" + std::to_string(i) + "\"";
  struct Case {
    std::string text;
    std::string error;  // after "<file>: "; empty when clean
  };
  const auto notAName = [](const std::string& found) {
    return "levelList[15]: must be a name (letters, digits, '_', '-', '.'; no '..'), found " + found;
  };
  const std::vector<Case> cases = {
      {"{\"levelList\": [" + fifteen + "]}", ""},
      {"{\"levelList\": [\"A\", \"B\"]}", "levelList: needs at least 15 level names, found 2"},
      {"{\"levelList\": [" + fifteen + ", 7]}", "levelList[15]: expected a string, found 7"},
      {"{\"levelList\": [" + fifteen + ", \"\"]}", notAName("\"\"")},
      // A scene name is the stem of its level file: a path would open a file anywhere.
      {"{\"levelList\": [" + fifteen + ", \"../../../../outside/evil\"]}", notAName("\"../../../../outside/evil\"")},
      {"{\"levelList\": [" + fifteen + ", \"/etc/passwd\"]}", notAName("\"/etc/passwd\"")},
      {"{\"levelList\": [" + fifteen + ", \"levels\\\\x\"]}", notAName("\"levels\\\\x\"")},
      {"{\"levelList\": [" + fifteen + ", \"..\"]}", notAName("\"..\"")},
      {"{\"levelList\": [" + fifteen + ", \"Level 16\"]}", notAName("\"Level 16\"")},
      {"{\"levels\": []}", "levelList: missing"},
      {"{\"levelList\": [", "invalid JSON at line 1"},
      {"[]", "expected an object, found []"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ASSERT_TRUE(rs::files::WriteAtomic(file, c.text));
    LevelConfig config;
    rs::log::Capture capture;
    EXPECT_EQ(config.LoadAuthored(file), c.error.empty());
    if (c.error.empty()) {
      EXPECT_TRUE(capture.Errors().empty());
      EXPECT_EQ(config.levelList.size(), 15u);
      EXPECT_EQ(config.levelList[3], "Yard_3");
      continue;
    }
    ASSERT_FALSE(capture.Errors().empty());
    EXPECT_TRUE(capture.Errors()[0].starts_with(file.string() + ": " + c.error)) << capture.Errors()[0];
    EXPECT_TRUE(capture.Contains("keeping the level list as it was"));
    EXPECT_EQ(config.levelList.size(), 20u) << "the built-in list";
    EXPECT_EQ(config.levelList[3], "Level_04");
  }

  // A missing file counts as a failed load too, and is logged with its path.
  LevelConfig missing;
  rs::log::Capture capture;
  EXPECT_FALSE(missing.LoadAuthored(temp / "none.json"));
  EXPECT_TRUE(capture.Contains((temp / "none.json").string() + ": file not found"));
}

}  // namespace
}  // namespace game
