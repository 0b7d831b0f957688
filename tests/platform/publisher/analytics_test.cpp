/*
 * Exercises the static analytics calls, which write each event as a line of JSON to a file and
 * keep it in a list in memory. The fixture hands them a temporary folder, a preference store and a
 * seeded random source, and shuts them down after each test because their state is static. The
 * tests compare file with list, push both past their limits, and restart to see that an A/B group
 * survives.
 */
#include "platform/publisher/analytics.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/files/temp_folder.h"
#include "platform/prefs/preference_store.h"
#include "platform/random/random.h"

namespace {

// The folder is declared first because the store's path is built from it. TearDown runs before the
// members are destroyed, so shutdown happens while the store still exists.
struct AnalyticsTest : ::testing::Test {
  rs::testing::TempFolder folder;
  rs::Random random{7};
  std::unique_ptr<rs::PreferenceStore> prefs = std::make_unique<rs::PreferenceStore>(folder / "preferences.json");
  void SetUp() override { Corvale::Analytics::Initialize(*prefs, folder / "analytics.jsonl", random); }
  void TearDown() override { Corvale::Analytics::Shutdown(); }

  std::vector<std::string> FileLines() {
    std::ifstream in(folder / "analytics.jsonl");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
};

TEST_F(AnalyticsTest, EveryCallIsOneJsonLineInTheFileAndInTheRunsList) {
  Corvale::Analytics::LogLevelStarted(2003);
  Corvale::Analytics::LogLevelSucceeded(2003, 0);
  Corvale::Analytics::LogLevelFailed(1001, 0, {{"reason", "died"}});
  Corvale::Analytics::LogProgress("upgrade", "SHOTGUN_MAGAZINE_2");
  // Keys come out in alphabetical order, and "parameters" is left out when none are given.
  const std::vector<std::string> expected = {
      R"({"event":"level_started","levelID":2003})",
      R"({"event":"level_succeeded","levelID":2003,"seconds":0})",
      R"({"event":"level_failed","levelID":1001,"parameters":{"reason":"died"},"seconds":0})",
      R"({"event":"progress","type":"upgrade","unit":"SHOTGUN_MAGAZINE_2"})",
  };
  EXPECT_EQ(FileLines(), expected);
  EXPECT_EQ(Corvale::Analytics::SentEvents(), expected);
}

// A long run neither grows the file nor the run's list without end: the file moves to
// "analytics.jsonl.1" at its limit, the list keeps the newest events.
TEST_F(AnalyticsTest, TheFileAndTheRunsListStayBounded) {
  // The extra 1 is the newline, making 44 bytes. Seven-digit level IDs keep every line the same
  // length.
  const size_t line = std::string(R"({"event":"level_started","levelID":1000001})").size() + 1;
  // Five events too many push out IDs 1000000 to 1000004, so the list must begin at 1000005.
  const size_t events = Corvale::Analytics::kMaxSentEvents + 5;
  ASSERT_GT(events * line, Corvale::Analytics::kMaxEventsFileBytes);  // the file rotates
  for (size_t i = 0; i < events; ++i) Corvale::Analytics::LogLevelStarted(static_cast<int32_t>(1000000 + i));
  const auto& sent = Corvale::Analytics::SentEvents();
  ASSERT_EQ(sent.size(), Corvale::Analytics::kMaxSentEvents);
  EXPECT_EQ(sent.front(), R"({"event":"level_started","levelID":1000005})");
  EXPECT_EQ(FileLines().back(), sent.back());
  // file_size throws when a file is absent, so this also proves that the rotated file exists.
  for (const char* name : {"analytics.jsonl", "analytics.jsonl.1"})
    EXPECT_LE(std::filesystem::file_size(folder / name), Corvale::Analytics::kMaxEventsFileBytes) << name;
}

TEST_F(AnalyticsTest, AnABTestGroupIsDrawnOncePerInstallAndCanBeSetForQa) {
  const int32_t group = Corvale::Analytics::GetGroupForABTest("interstitial");
  EXPECT_TRUE(group == 0 || group == 1);
  // A new run of the app (new SDK state, preferences read back from the file) keeps the group.
  Corvale::Analytics::Shutdown();
  // Assigning the new store destroys the old one, so analytics must be shut down before this.
  prefs = std::make_unique<rs::PreferenceStore>(folder / "preferences.json");
  rs::Random other(99);
  Corvale::Analytics::Initialize(*prefs, folder / "analytics.jsonl", other);
  // With only two groups a single match could be luck, so the question is repeated.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Corvale::Analytics::GetGroupForABTest("interstitial"), group);

  // 1 - group is the other group, 0 for 1 and 1 for 0, so the override is a real change whichever
  // was drawn.
  Corvale::Analytics::SetGroupForABTest("interstitial", 1 - group);
  EXPECT_EQ(Corvale::Analytics::GetGroupForABTest("interstitial"), 1 - group);
  EXPECT_EQ(Corvale::Analytics::KnownABTests(), std::vector<std::string>{"interstitial"});
}

}  // namespace
