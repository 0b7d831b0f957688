// The built executable, run as a player or a CI job would: a whole level played by the bot.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/content/progress/game_data.h"
#include "platform/files/data_folder.h"
#include "platform/files/data_folder_lock.h"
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

// Past the file size limit every write fails; the game must not be killed by SIGXFSZ, and the
// save it could not write is not left half-written.
TEST(Railshot, AFileSizeLimitFailsTheWritesWithoutKillingTheGame) {
  if (!test::CanRunRailshot()) GTEST_SKIP() << "no shell to start the game from";
  rs::testing::TempFolder folder;
  const std::filesystem::path data = folder / "data";
  const test::Exit exit = test::RunRailshot({"--headless", "--autoplay", "--levels", "1", "--data-dir", data.string()},
                                            folder.Path(), "ulimit -f 1; ");
  EXPECT_EQ(exit.code, 0);
  EXPECT_FALSE(std::filesystem::exists(data / std::string(game::GameData::kDefaultSavePath)));
  for (const auto& entry : std::filesystem::directory_iterator(data))
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

// A second game on one data folder would reload the first one's save at every level and lose
// coins to whichever writes last: it says so and exits with 5, or with --no-save plays without
// writing anything there.
TEST(Railshot, ASecondProcessOnTheDataFolderStopsOrRunsWithoutSaving) {
  if (!test::CanRunRailshot()) GTEST_SKIP() << "no shell to start the game from";
  rs::testing::TempFolder folder;
  const std::filesystem::path data = folder / "data";
  std::filesystem::create_directories(data);
  rs::DataFolderLock first;
  ASSERT_EQ(first.Take(data), rs::DataFolderLock::Result::Held);

  const test::Exit refused =
      test::RunRailshot({"--headless", "--frames", "1", "--data-dir", data.string()}, folder.Path());
  EXPECT_EQ(refused.code, 5);
  EXPECT_EQ(refused.errors, "railshot: another Railshot is using the data folder " + data.string() +
                                "; close it first, or pass --no-save to run without saving\n");

  const std::filesystem::path reportFile = folder / "report.json";
  const test::Exit unsaved = test::RunRailshot({"--headless", "--autoplay", "--levels", "2", "--no-save", "--data-dir",
                                                data.string(), "--report", reportFile.string()},
                                               folder.Path());
  ASSERT_EQ(unsaved.code, 0) << unsaved.Explain();
  const nlohmann::json report = nlohmann::json::parse(*rs::files::ReadAll(reportFile, rs::files::kMaxContentBytes));
  EXPECT_EQ(report["gameData"]["currentLevel"], 2);  // the progress carried from level to level in memory
  EXPECT_EQ(report["errors"], nlohmann::json::array());
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(data)) names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"railshot.lock"});  // nothing saved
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

  const std::optional<std::string> text = rs::files::ReadAll(reportFile, rs::files::kMaxContentBytes);
  ASSERT_TRUE(text) << "no report";
  const nlohmann::json report = nlohmann::json::parse(*text);
  EXPECT_EQ(report["levels"], nlohmann::json::array());
  EXPECT_EQ(report["stuck"]["level"], "Level_01");
  EXPECT_EQ(report["errors"].size(), 1u) << "the watchdog's note";
}

}  // namespace
}  // namespace app
