// The content check run by `railshot --check-content`: the shipped content passes, and each
// kind of fault in a copy of it is named with its file and JSON path.
#include "app/content_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>

#include "platform/files/files.h"
#include "platform/files/temp_folder.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// The build supplies this path as a macro. Tests only read from it; anything that changes a file
// must work on a Copy.
const fs::path kContent = RAILSHOT_SOURCE_CONTENT;

TEST(ContentCheck, TheShippedContentHasNoProblems) {
  // Each problem becomes a failure of its own, so one run lists them all, and an empty result
  // passes.
  for (const std::string& problem : CheckContent(kContent)) ADD_FAILURE() << problem;
}

// A copy of the shipped content with one file changed by `edit`.
struct Copy {
  // Must stay declared before root: members are initialised in declaration order, and root is
  // built from temp.
  rs::testing::TempFolder temp;
  fs::path root = temp / "content";
  Copy() { fs::copy(kContent, root, fs::copy_options::recursive); }
  // Parses the file, lets `edit` change the tree in memory and writes the whole of it back. `file`
  // is relative to the content root and must exist there. A failed write ends only this function,
  // though the test is still marked as failed.
  void Edit(const std::string& file, const std::function<void(Json&)>& edit) {
    Json json = Json::parse(*rs::files::ReadAll(root / file, rs::files::kMaxContentBytes));
    edit(json);
    ASSERT_TRUE(rs::files::WriteAtomic(root / file, json.dump(1)));
  }
};

TEST(ContentCheck, NamesEachFaultWithItsFileAndPath) {
  struct Case {
    std::string file;
    std::function<void(Json&)> edit;
    std::string problem;
  };
  // `problem` is a part of the expected message. Several stop early, such as "stands" or "is more
  // than the", leaving the rest of the wording and its figures open.
  const std::vector<Case> cases = {
      {"levels/Level_02.json", [](Json& j) { j["stages"][0]["moves"][0]["speed"] = -1; },
       "levels/Level_02.json: stages[0].moves[0].speed: must be above 0"},
      {"levels/Level_02.json", [](Json& j) { j["stages"][0]["enemies"][0]["template"] = "Enemyy"; },
       "levels/Level_02.json: stages[0].enemies[0].template: unknown template \"Enemyy\""},
      {"levels/Level_02.json", [](Json& j) { j["stages"][0]["enemies"] = Json::array(); },
       "levels/Level_02.json: stages[0]: a fight with no enemies"},
      {"levels/Level_02.json",
       [](Json& j) {
         // The box lands at the end of the array, so its index depends on how many shapes the
         // level already has; the expected text therefore stops at the opening bracket.
         j["environment"]["shapes"].push_back(
             {{"shape", "box"}, {"position", {0, 0, -12}}, {"size", {30, 2, 1}}, {"color", "#000000"}});
       },
       "passes through environment.shapes["},
      {"levels/Level_02.json", [](Json& j) { j["stages"][0]["enemies"][0]["position"][0] = 14; },
       "levels/Level_02.json: stages[0].enemies[0]: stands"},
      {"levels/Level_02.json", [](Json& j) { j["stages"][0]["enemies"][0]["position"][0] = 150; },
       "levels/Level_02.json: stages[0].enemies[0]: stands off the floor"},
      {"data/level_config.json", [](Json& j) { j["levelList"][3] = "Level_44"; },
       "data/level_config.json: levelList[3]: no level file for \"Level_44\""},
      {"data/weapon_upgrade_price_config.json", [](Json& j) { j["prices"][0]["prices"][0]["priceLevel"][3] = 99999; },
       "data/weapon_upgrade_price_config.json: DESERT_EAGLE MUZZLE level 3: 99999 is more than the"},
      {"data/weapon_upgrade_price_config.json", [](Json& j) { j["prices"][1]["prices"][2]["priceLevel"][1] = 0; },
       "data/weapon_upgrade_price_config.json: SHOTGUN MAGAZINE level 1: a price must be at least 1"},
      {"templates/targets.json", [](Json& j) { j["Enemy"]["maxHealt"] = 3; }, "Enemy.maxHealt: unknown key, ignored"},
      {"audio/sounds.json", [](Json& j) { j["sounds"]["blast"]["layers"][0]["duration"] = 9; },
       "audio/sounds.json: sounds.blast.layers[0].duration: must be from 0.005 to 2"},
      {"data/bot_skills.json", [](Json& j) { j["skills"].erase("casual"); },
       "data/bot_skills.json: skills: no row for \"casual\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.problem);
    // A fresh copy for every case keeps one edit from adding its fault to the next.
    Copy copy;
    copy.Edit(c.file, c.edit);
    const std::vector<std::string> problems = CheckContent(copy.root);
    bool found = false;
    // One edit may cause more than one problem, so any entry containing the text counts, wherever
    // it is in the list.
    for (const std::string& p : problems) found = found || p.find(c.problem) != std::string::npos;
    // front() is read only when the list has an entry; the first problem then hints at what was
    // reported instead.
    EXPECT_TRUE(found) << (problems.empty() ? "no problem reported" : problems.front());
  }
}

}  // namespace
}  // namespace app
