// The built executable, run as a player or a CI job would: a whole level played by the bot.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/content/progress/game_data.h"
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
  ASSERT_EQ(exit.code, 0) << exit.Explain();

  const std::optional<std::string> text = rs::files::ReadAll(reportFile);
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

// With no one at the pointer the first level never ends: the watchdog stops the run after 20
// minutes of simulated time, says where it stood, and the report keeps the note.
TEST(Railshot, HeadlessARunThatGetsNowhereStopsWithExitCode4AndSaysWhereItStood) {
  if (!test::CanRunRailshot()) GTEST_SKIP() << "no shell to start the game from";
  rs::testing::TempFolder folder;
  const std::filesystem::path reportFile = folder / "report.json";
  const test::Exit exit = test::RunRailshot(
      {"--headless", "--levels", "1", "--data-dir", (folder / "data").string(), "--report", reportFile.string()},
      folder.Path());
  ASSERT_EQ(exit.code, 4) << exit.Explain();
  EXPECT_NE(exit.errors.find("stuck at 1200.0 s: the level has not ended within 20 minutes"), std::string::npos)
      << exit.errors;
  EXPECT_NE(exit.errors.find("Level_01, stage 1 of"), std::string::npos) << exit.errors;

  const std::optional<std::string> text = rs::files::ReadAll(reportFile);
  ASSERT_TRUE(text) << "no report";
  const nlohmann::json report = nlohmann::json::parse(*text);
  EXPECT_EQ(report["levels"], nlohmann::json::array());
  EXPECT_EQ(report["stuck"]["level"], "Level_01");
  EXPECT_EQ(report["errors"].size(), 1u) << "the watchdog's note";
}

}  // namespace
}  // namespace app
