#include "game/hud/screen/hud_tuning.h"

#include <tuple>

#include "game/content/reading/content_path.h"
#include "game/content/reading/content_reader.h"
#include "game/content/reading/shipped_content.h"
#include "game/content/tables/setting_table.h"

namespace game {

namespace {

// The panels divide by the counts and the bar's width.
constexpr std::tuple kHudSettings{
    TuningValue("maxCurrencyCount", &HudTuning::maxCurrencyCount, Above(0)),
    TuningValue("ammoVerticalOffset", &HudTuning::ammoVerticalOffset),
    TuningValue("ammoColumnHeight", &HudTuning::ammoColumnHeight, Above(0)),
    TuningValue("ammoSpentPoolSize", &HudTuning::ammoSpentPoolSize, Above(0)),
    TuningValue("crossHairHideDuration", &HudTuning::crossHairHideDuration),
    TuningValue("healthBarMaxWidth", &HudTuning::healthBarMaxWidth, Above(0)),
    TuningValue("healthBarScale", &HudTuning::healthBarScale),
    TuningValue("healthBarHeight", &HudTuning::healthBarHeight),
    TuningValue("healthBarBorder", &HudTuning::healthBarBorder),
    TuningValue("healthBarOutline", &HudTuning::healthBarOutline),
    TuningValue<Rgba>("healthBarPlateColor", &HudTuning::healthBarPlateColor),
    TuningValue<Rgba>("healthBarOutlineColor", &HudTuning::healthBarOutlineColor),
    TuningValue("progressMarkerSpacing", &HudTuning::progressMarkerSpacing),
    TuningValue("spendStartRate", &HudTuning::spendStartRate, Above(0)),
    TuningValue("spendRateGrowth", &HudTuning::spendRateGrowth),
    TuningValue("spendTopRate", &HudTuning::spendTopRate, Above(0)),
    TuningValue("spendFullHoldSeconds", &HudTuning::spendFullHoldSeconds, Above(0)),
};

void ReadHud(ContentFile& content, HudTuning& tuning) {
  ContentObject& root = content.Root();
  ReadSettings(root, kHudSettings, tuning);
  // The panels index the scales by scope level.
  if (std::optional<std::vector<float>> scales = root.Get<std::vector<float>>("gunLevelScales")) {
    if (scales->empty()) content.Reader().Error("gunLevelScales", "needs an entry for every scope level");
    else tuning.gunLevelScales = std::move(*scales);
  }
}

}  // namespace

const HudTuning& ShippedHudTuning() { return ShippedRecord<HudTuning, ReadHud>(HudTuning::kFile); }

HudTuning LoadHudTuning(const std::filesystem::path& file) { return ReadOverShipped(ShippedHudTuning(), file, ReadHud); }

HudTuning LoadHudTuning() { return LoadHudTuning(ContentPath(HudTuning::kFile)); }

}  // namespace game
