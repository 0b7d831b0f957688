/*
 * Reads the coin's sizes and colours from a file's "Coin" object. Shipped and Load both go through
 * ReadCoin, so the same range checks hold for each; Load also hands over the shipped record to
 * read on top of.
 */
#include "game/currency/coin_tuning.h"

#include <optional>

#include "game/shared/content_reader.h"
#include "game/shared/shipped_content.h"

namespace game {

namespace {

void ReadCoin(ContentFile& content, CoinTuning& tuning) {
  ContentObject& root = content.Root();
  ContentObject coin = root.Object("Coin");
  // A value outside what a mesh can be built from is reported and not used.
  coin.Read("radius", tuning.radius, Above(0));
  coin.Read("thickness", tuning.thickness, Above(0));
  coin.Read("sides", tuning.sides, AtLeast(3));
  coin.Read("faceRadius", tuning.faceRadius, Above(0));
  coin.Read("faceRelief", tuning.faceRelief, Above(0));
  coin.Read<Rgb>("color", tuning.color);
  coin.Read<Rgb>("faceColor", tuning.faceColor);
  // The ranges above judge one value at a time, so the pair is compared here: a faceRadius of 0.3
  // with a radius of 0.22 is reported and cut to 0.22.
  if (tuning.faceRadius > tuning.radius) {
    content.Reader().Error(coin.PathOf("faceRadius"), "must not be above radius");
    tuning.faceRadius = tuning.radius;
  }
}

}  // namespace

const CoinTuning& CoinTuning::Shipped() { return ShippedRecord<CoinTuning, ReadCoin>(kFile); }

CoinTuning CoinTuning::Load(const std::filesystem::path& file) { return ReadOverShipped(Shipped(), file, ReadCoin); }

}  // namespace game
