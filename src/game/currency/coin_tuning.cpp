#include "game/currency/coin_tuning.h"

#include <optional>

#include "game/shared/content_reader.h"

namespace game {

CoinTuning CoinTuning::Load(const std::filesystem::path& file) {
  CoinTuning tuning;
  ContentFile content(file);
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
  if (tuning.faceRadius > tuning.radius) {
    content.Reader().Error(coin.PathOf("faceRadius"), "must not be above radius");
    tuning.faceRadius = tuning.radius;
  }
  return tuning;
}

}  // namespace game
