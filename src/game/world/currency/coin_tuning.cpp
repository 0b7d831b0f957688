#include "game/world/currency/coin_tuning.h"

#include "game/content/reading/content_reader.h"
#include "game/content/reading/shipped_content.h"
#include "game/content/tables/tuning_table.h"

namespace game {

namespace {

constexpr auto kCoinTuningTable = GAME_TUNING_TABLE(CoinTuning, GAME_COIN_TUNING);

void ReadCoin(ContentFile& content, CoinTuning& tuning) {
  ContentObject coin = content.Root().Object("Coin");
  ReadTuning(coin, kCoinTuningTable, tuning);
  if (tuning.faceRadius > tuning.radius) {
    content.Reader().Error(coin.PathOf("faceRadius"), "must not be above radius");
    tuning.faceRadius = tuning.radius;
  }
}

}  // namespace

const CoinTuning& CoinTuning::Shipped() { return ShippedRecord<CoinTuning, ReadCoin>(kFile); }

CoinTuning CoinTuning::Load(const std::filesystem::path& file) { return ReadOverShipped(Shipped(), file, ReadCoin); }

}  // namespace game
