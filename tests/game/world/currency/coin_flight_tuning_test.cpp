// The currency manager's numbers in content/templates/coin_flights.json.
#include <gtest/gtest.h>

#include <fstream>

#include "game/content/reading/content_path.h"
#include "game/world/currency/coin_flight_tuning.h"
#include "platform/files/temp_folder.h"
#include "platform/log/log.h"

namespace game {
namespace {

// Loads the coin flight numbers twice, once from the shipped file and once from a faulty temporary
// one, with a log capture opened before each load so that whatever the loader reports is recorded.
TEST(CoinFlightTuning, TheShippedFileReadsCleanlyAndEveryNumberIsUsable) {
  rs::log::Capture capture;
  const CoinFlightTuning t = CoinFlightTuning::Load(ContentPath(CoinFlightTuning::kFile));
  EXPECT_TRUE(capture.Lines().empty());  // no error, no unknown key
  EXPECT_GT(t.legSeconds, 0.0f);
  EXPECT_GT(t.flightSeconds, 0.0f);
  EXPECT_GE(t.throwSpinSteps, 1);
  EXPECT_GE(t.flightSpinSteps, 1);
  EXPECT_GT(t.floorRayLength, t.floorRayLift);
}

TEST(CoinFlightTuning, AFaultIsReportedWithItsKeyAndKeepsTheShippedValueAndItsNeighbours) {
  const CoinFlightTuning& shipped = CoinFlightTuning::Shipped();
  rs::testing::TempFolder folder;
  const auto file = folder / "coin_flights.json";
  // The stream is a temporary, so the text is on disk before Load reads it. Zero seconds and a
  // fractional step count are refused one by one, while the valid 0.5 beside them is taken.
  std::ofstream(file) << R"({"legSeconds": 0, "flightSpinSteps": 2.5, "flightScale": 0.5})";
  rs::log::Capture capture;
  const CoinFlightTuning t = CoinFlightTuning::Load(file);
  EXPECT_TRUE(capture.Contains("legSeconds"));
  EXPECT_TRUE(capture.Contains("flightSpinSteps"));
  EXPECT_EQ(t.legSeconds, shipped.legSeconds);
  EXPECT_EQ(t.flightSpinSteps, shipped.flightSpinSteps);
  EXPECT_EQ(t.flightScale, 0.5f);
  EXPECT_EQ(t.hapticInterval, shipped.hapticInterval);
}

}  // namespace
}  // namespace game
