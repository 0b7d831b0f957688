#include "game/currency/coin_tuning.h"

#include <optional>

#include <spdlog/fmt/fmt.h>

#include "game/shared/content_reader.h"

namespace game {

namespace {

using Json = ContentReader::Json;

// A value outside what a mesh can be built from is reported and not used.
template <typename T>
void ReadAtLeast(ContentReader& reader, const Json& object, std::string_view path, std::string_view name, T least,
                 bool inclusive, T& out) {
  T value = out;
  if (!reader.OptionalField(object, path, name, value)) return;
  if (value > least || (inclusive && value == least)) {
    out = value;
    return;
  }
  reader.Error(ContentReader::Member(path, name),
               fmt::format("must be {} {}, found {}", inclusive ? "at least" : "above", least, value));
}

void ReadPositive(ContentReader& reader, const Json& object, std::string_view path, std::string_view name,
                  float& out) {
  ReadAtLeast(reader, object, path, name, 0.0f, false, out);
}

}  // namespace

CoinTuning CoinTuning::Load(const std::filesystem::path& file) {
  CoinTuning tuning;
  ContentReader reader(file);
  std::optional<Json> json = reader.ReadObjectFile();
  if (!json) return tuning;
  reader.WarnUnknownKeys(*json, "", {"Coin"});
  auto it = json->find("Coin");
  if (it == json->end() || !reader.IsObject(*it, "Coin")) return tuning;
  const Json& coin = *it;
  const std::string_view path = "Coin";
  reader.WarnUnknownKeys(coin, path, {"radius", "thickness", "sides", "faceRadius", "faceRelief", "color", "faceColor"});
  ReadPositive(reader, coin, path, "radius", tuning.radius);
  ReadPositive(reader, coin, path, "thickness", tuning.thickness);
  ReadAtLeast(reader, coin, path, "sides", 3, true, tuning.sides);
  ReadPositive(reader, coin, path, "faceRadius", tuning.faceRadius);
  ReadPositive(reader, coin, path, "faceRelief", tuning.faceRelief);
  reader.OptionalField(coin, path, "color", tuning.color);
  reader.OptionalField(coin, path, "faceColor", tuning.faceColor);
  if (tuning.faceRadius > tuning.radius) {
    reader.Error(ContentReader::Member(path, "faceRadius"), "must not be above radius");
    tuning.faceRadius = tuning.radius;
  }
  return tuning;
}

}  // namespace game
