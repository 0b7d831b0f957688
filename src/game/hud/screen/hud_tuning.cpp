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
    TuningValue("maxCurrencyCount", &HudTuning::maxCurrencyCount, Above(0).AtMost(1e4)),
    TuningValue("ammoVerticalOffset", &HudTuning::ammoVerticalOffset, Between(-1e4, 1e4)),
    TuningValue("ammoColumnHeight", &HudTuning::ammoColumnHeight, Above(0).AtMost(1e4)),
    TuningValue("ammoSpentPoolSize", &HudTuning::ammoSpentPoolSize, Above(0).AtMost(100)),
    TuningValue("crossHairHideDuration", &HudTuning::crossHairHideDuration, Between(0, 60)),
    TuningValue("healthBarMaxWidth", &HudTuning::healthBarMaxWidth, Above(0).AtMost(100)),
    TuningValue("healthBarScale", &HudTuning::healthBarScale, Between(0, 100)),
    TuningValue("healthBarHeight", &HudTuning::healthBarHeight, Between(0, 100)),
    TuningValue("healthBarBorder", &HudTuning::healthBarBorder, Between(0, 100)),
    TuningValue("healthBarOutline", &HudTuning::healthBarOutline, Between(0, 100)),
    TuningValue<Rgba>("healthBarPlateColor", &HudTuning::healthBarPlateColor),
    TuningValue<Rgba>("healthBarOutlineColor", &HudTuning::healthBarOutlineColor),
    TuningValue("progressMarkerSpacing", &HudTuning::progressMarkerSpacing, Between(0, 1e4)),
    TuningValue("spendStartRate", &HudTuning::spendStartRate, Above(0).AtMost(1e4)),
    TuningValue("spendRateGrowth", &HudTuning::spendRateGrowth, Between(0, 1e4)),
    TuningValue("spendTopRate", &HudTuning::spendTopRate, Above(0).AtMost(1e4)),
    TuningValue("spendFullHoldSeconds", &HudTuning::spendFullHoldSeconds, Above(0).AtMost(600)),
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
