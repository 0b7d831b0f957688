#include "game/ui/hud_tuning.h"

#include "game/shared/content_path.h"
#include "game/shared/content_reader.h"

namespace game {

HudTuning LoadHudTuning(const std::filesystem::path& file) {
  HudTuning tuning;
  ContentReader reader(file);
  std::optional<ContentReader::Json> json = reader.ReadObjectFile();
  if (!json) return tuning;
  reader.WarnUnknownKeys(*json, "",
                         {"maxCurrencyCount", "ammoVerticalOffset", "ammoSpentPoolSize", "crossHairHideDuration",
                          "gunLevelScales", "healthBarMaxWidth", "healthBarScale", "progressMarkerSpacing"});
  reader.OptionalField(*json, "", "maxCurrencyCount", tuning.maxCurrencyCount);
  reader.OptionalField(*json, "", "ammoVerticalOffset", tuning.ammoVerticalOffset);
  reader.OptionalField(*json, "", "ammoSpentPoolSize", tuning.ammoSpentPoolSize);
  reader.OptionalField(*json, "", "crossHairHideDuration", tuning.crossHairHideDuration);
  reader.OptionalField(*json, "", "gunLevelScales", tuning.gunLevelScales);
  reader.OptionalField(*json, "", "healthBarMaxWidth", tuning.healthBarMaxWidth);
  reader.OptionalField(*json, "", "healthBarScale", tuning.healthBarScale);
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
  if (tuning.gunLevelScales.empty()) {
    reader.Error("gunLevelScales", "needs an entry for every scope level");
    tuning.gunLevelScales = defaults.gunLevelScales;
  }
  return tuning;
}

HudTuning LoadHudTuning() { return LoadHudTuning(ContentPath(HudTuning::kFile)); }

}  // namespace game
