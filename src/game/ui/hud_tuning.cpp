#include "game/ui/hud_tuning.h"

#include "game/shared/content_path.h"
#include "game/shared/content_reader.h"

namespace game {

namespace {

// An [r, g, b, a] colour; a missing one leaves `out` as it is.
void ReadColor(ContentReader& reader, const ContentReader::Json& json, std::string_view name, glm::vec4& out) {
  std::vector<float> rgba;
  if (json.find(name) == json.end() || !reader.OptionalField(json, "", name, rgba)) return;
  if (rgba.size() == 4) out = {rgba[0], rgba[1], rgba[2], rgba[3]};
  else reader.Error(name, "expected [r, g, b, a]");
}

}  // namespace

HudTuning LoadHudTuning(const std::filesystem::path& file) {
  HudTuning tuning;
  ContentReader reader(file);
  std::optional<ContentReader::Json> json = reader.ReadObjectFile();
  if (!json) return tuning;
  reader.WarnUnknownKeys(*json, "",
                         {"maxCurrencyCount", "ammoVerticalOffset", "ammoSpentPoolSize", "crossHairHideDuration",
                          "gunLevelScales", "healthBarMaxWidth", "healthBarScale", "healthBarHeight", "healthBarBorder",
                          "healthBarOutline", "healthBarPlateColor", "healthBarOutlineColor", "progressMarkerSpacing"});
  reader.OptionalField(*json, "", "maxCurrencyCount", tuning.maxCurrencyCount);
  reader.OptionalField(*json, "", "ammoVerticalOffset", tuning.ammoVerticalOffset);
  reader.OptionalField(*json, "", "ammoSpentPoolSize", tuning.ammoSpentPoolSize);
  reader.OptionalField(*json, "", "crossHairHideDuration", tuning.crossHairHideDuration);
  reader.OptionalField(*json, "", "gunLevelScales", tuning.gunLevelScales);
  reader.OptionalField(*json, "", "healthBarMaxWidth", tuning.healthBarMaxWidth);
  reader.OptionalField(*json, "", "healthBarScale", tuning.healthBarScale);
  reader.OptionalField(*json, "", "healthBarHeight", tuning.healthBarHeight);
  reader.OptionalField(*json, "", "healthBarBorder", tuning.healthBarBorder);
  reader.OptionalField(*json, "", "healthBarOutline", tuning.healthBarOutline);
  ReadColor(reader, *json, "healthBarPlateColor", tuning.healthBarPlateColor);
  ReadColor(reader, *json, "healthBarOutlineColor", tuning.healthBarOutlineColor);
  reader.OptionalField(*json, "", "progressMarkerSpacing", tuning.progressMarkerSpacing);
  // Values the panels divide by or index with.
  const HudTuning defaults;
  if (tuning.maxCurrencyCount <= 0) {
    reader.Error("maxCurrencyCount", "must be above 0");
    tuning.maxCurrencyCount = defaults.maxCurrencyCount;
  }
  if (tuning.ammoSpentPoolSize <= 0) {
    reader.Error("ammoSpentPoolSize", "must be above 0");
    tuning.ammoSpentPoolSize = defaults.ammoSpentPoolSize;
  }
  if (tuning.healthBarMaxWidth <= 0.0f) {
    reader.Error("healthBarMaxWidth", "must be above 0");
    tuning.healthBarMaxWidth = defaults.healthBarMaxWidth;
  }
  if (tuning.gunLevelScales.empty()) {
    reader.Error("gunLevelScales", "needs an entry for every scope level");
    tuning.gunLevelScales = defaults.gunLevelScales;
  }
  return tuning;
}

HudTuning LoadHudTuning() { return LoadHudTuning(ContentPath(HudTuning::kFile)); }

}  // namespace game
