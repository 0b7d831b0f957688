#include "game/world/currency/coin_flight_tuning.h"

#include "game/content/reading/content_reader.h"
#include "game/content/reading/shipped_content.h"
#include "game/content/tables/tuning_table.h"

namespace game {

namespace {

constexpr auto kCoinFlightTuningTable = GAME_TUNING_TABLE(CoinFlightTuning, GAME_COIN_FLIGHT_TUNING);

void ReadCoinFlights(ContentFile& content, CoinFlightTuning& tuning) {
  ReadTuning(content.Root(), kCoinFlightTuningTable, tuning);
}

}  // namespace

const CoinFlightTuning& CoinFlightTuning::Shipped() { return ShippedRecord<CoinFlightTuning, ReadCoinFlights>(kFile); }

CoinFlightTuning CoinFlightTuning::Load(const std::filesystem::path& file) {
  return ReadOverShipped(Shipped(), file, ReadCoinFlights);
}

}  // namespace game
