/*
 * Ties named tuning values to fields of CoinFlightTuning, each with its permitted range, and reads
 * them from the root of a content file. Shipped and Load go through the same reader, so both
 * sources are held to the same names and ranges.
 */
#include "game/world/currency/coin_flight_tuning.h"

#include <tuple>

#include "game/content/reading/content_reader.h"
#include "game/content/reading/shipped_content.h"
#include "game/content/tables/tuning_table.h"

namespace game {

namespace {

// A field needs an entry here for ReadCoinFlights to fill it. Leg and flight durations use
// Above(0), which rules out zero, while the intervals and burstCoinSeconds may be zero.
constexpr std::tuple kCoinFlightTuningTable{
    TuningValue("spinDegrees", &CoinFlightTuning::spinDegrees, Between(-3600, 3600)),
    TuningValue("throwSpinSteps", &CoinFlightTuning::throwSpinSteps, Between(1, 1000)),
    TuningValue("floorRayLift", &CoinFlightTuning::floorRayLift, Between(0, 1000)),
    TuningValue("floorRayLength", &CoinFlightTuning::floorRayLength, Above(0).AtMost(10000)),
    TuningValue("legSeconds", &CoinFlightTuning::legSeconds, Above(0).AtMost(60)),
    TuningValue("safeLegSeconds", &CoinFlightTuning::safeLegSeconds, Above(0).AtMost(60)),
    TuningValue("burstCoinSeconds", &CoinFlightTuning::burstCoinSeconds, Between(0, 60)),
    TuningValue("coinLeaveInterval", &CoinFlightTuning::coinLeaveInterval, Between(0, 60)),
    TuningValue("flightSeconds", &CoinFlightTuning::flightSeconds, Above(0).AtMost(60)),
    TuningValue("flightScale", &CoinFlightTuning::flightScale, Above(0).AtMost(100)),
    TuningValue("flightSpinSeconds", &CoinFlightTuning::flightSpinSeconds, Above(0).AtMost(60)),
    TuningValue("flightSpinSteps", &CoinFlightTuning::flightSpinSteps, Between(1, 1000)),
    TuningValue("counterDistance", &CoinFlightTuning::counterDistance, Above(0).AtMost(1000)),
    TuningValue("hapticInterval", &CoinFlightTuning::hapticInterval, Between(0, 60)),
};

void ReadCoinFlights(ContentFile& content, CoinFlightTuning& tuning) {
  ReadTuning(content.Root(), kCoinFlightTuningTable, tuning);
}

}  // namespace

const CoinFlightTuning& CoinFlightTuning::Shipped() { return ShippedRecord<CoinFlightTuning, ReadCoinFlights>(kFile); }

// Takes the shipped record as its base and returns a separate value, so the shared record behind
// Shipped() stays unchanged.
CoinFlightTuning CoinFlightTuning::Load(const std::filesystem::path& file) {
  return ReadOverShipped(Shipped(), file, ReadCoinFlights);
}

}  // namespace game
