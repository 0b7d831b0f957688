// The built executable, run as a player or a CI job would: a whole level played by the bot.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/data/game_data.h"
#include "platform/files/data_folder.h"
#include "platform/files/files.h"
#include "platform/files/temp_folder.h"
#include "railshot_process.h"

namespace app {
namespace {

TEST(Railshot, HeadlessTheBotWinsTheFirstLevelReportsItAndSavesTheProgress) {
  if (!test::CanRunRailshot()) GTEST_SKIP() << "no shell to start the game from";
  rs::testing::TempFolder folder;
  const std::filesystem::path data = folder / "data";
  const std::filesystem::path reportFile = folder / "report.json";
  const test::Exit exit = test::RunRailshot(
      {"--headless", "--autoplay", "--levels", "1", "--data-dir", data.string(), "--report", reportFile.string()},
      folder.Path());
  ASSERT_EQ(exit.code, 0) << exit.errors;

  const std::optional<std::string> text = rs::files::ReadAll(reportFile, rs::files::kMaxContentBytes);
  ASSERT_TRUE(text) << "no report";
  const nlohmann::json report = nlohmann::json::parse(*text);
  ASSERT_EQ(report["levels"].size(), 1u) << report["levels"].dump();
  EXPECT_EQ(report["levels"][0]["scene"], "Level_01");
  EXPECT_EQ(report["levels"][0]["result"], "won");
  EXPECT_EQ(report["errors"], nlohmann::json::array());
  EXPECT_EQ(report["gameData"]["currentLevel"], 1);

  // The save file holds the won level, as the next run would read it.
  ASSERT_TRUE(std::filesystem::exists(data / std::string(game::GameData::kDefaultSavePath)));
  rs::DataFolder::Set(data);
  game::GameData saved;
  saved.currentLevel = -1;
  saved.Load();
  EXPECT_EQ(saved.currentLevel, 1);
  EXPECT_EQ(saved.currency, report["gameData"]["currency"]);
}

}  // namespace
}  // namespace app
