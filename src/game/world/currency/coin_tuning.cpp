/*
 * Reads the coin's shape and colours from a JSON object named Coin, over the shipped values.
 * Shipped and Load both hand ReadCoin to the content helpers, so the same ranges and the same
 * cross-check serve both.
 */
#include "game/world/currency/coin_tuning.h"

#include <tuple>

#include "game/content/reading/content_reader.h"
#include "game/content/reading/shipped_content.h"
#include "game/content/tables/tuning_table.h"

namespace game {

namespace {

// A value outside what a mesh can be built from is reported and not used.
constexpr std::tuple kCoinTuningTable{
    TuningValue("radius", &CoinTuning::radius, Above(0).AtMost(100)),
    TuningValue("thickness", &CoinTuning::thickness, Above(0).AtMost(100)),
    TuningValue("sides", &CoinTuning::sides, AtLeast(3).AtMost(64)),
    TuningValue("faceRadius", &CoinTuning::faceRadius, Above(0).AtMost(100)),
    TuningValue("faceRelief", &CoinTuning::faceRelief, Above(0).AtMost(100)),
    TuningValue<Rgb>("color", &CoinTuning::color),
    TuningValue<Rgb>("faceColor", &CoinTuning::faceColor),
};

void ReadCoin(ContentFile& content, CoinTuning& tuning) {
  ContentObject coin = content.Root().Object("Coin");
  ReadTuning(coin, kCoinTuningTable, tuning);
  // The table judges each value alone, so the pair is compared once both are read. With radius 0.5
  // and faceRadius 0.6 both are in range, yet the error is logged and faceRadius becomes 0.5.
  if (tuning.faceRadius > tuning.radius) {
    content.Reader().Error(coin.PathOf("faceRadius"), "must not be above radius");
    tuning.faceRadius = tuning.radius;
  }
}

}  // namespace

const CoinTuning& CoinTuning::Shipped() { return ShippedRecord<CoinTuning, ReadCoin>(kFile); }

CoinTuning CoinTuning::Load(const std::filesystem::path& file) { return ReadOverShipped(Shipped(), file, ReadCoin); }

}  // namespace game
