/*
 * Builds the HUD tuning by laying a file's values over the shipped record. The load without
 * arguments passes the content folder's own file to the load that takes a path, which starts from
 * ShippedHudTuning. ReadHud is the reader handed over for both the shipped record and the file on
 * top, so a key meets the same limits in either.
 */
#include "game/ui/hud_tuning.h"

#include "game/shared/content_path.h"
#include "game/shared/content_reader.h"
#include "game/shared/shipped_content.h"

namespace game {

namespace {

void ReadHud(ContentFile& content, HudTuning& tuning) {
  ContentObject& root = content.Root();
  // The panels divide by the counts and the bar's width, and index the scales by scope level.
  root.Read("maxCurrencyCount", tuning.maxCurrencyCount, Above(0));
  root.Read("ammoVerticalOffset", tuning.ammoVerticalOffset);
  root.Read("ammoColumnHeight", tuning.ammoColumnHeight, Above(0));
  root.Read("ammoSpentPoolSize", tuning.ammoSpentPoolSize, Above(0));
  root.Read("crossHairHideDuration", tuning.crossHairHideDuration);
  // The list is replaced whole, not merged by index: a file with two scales leaves two, even over
  // four. An empty list is reported and the earlier scales stay.
  if (std::optional<std::vector<float>> scales = root.Get<std::vector<float>>("gunLevelScales")) {
    if (scales->empty()) content.Reader().Error("gunLevelScales", "needs an entry for every scope level");
    else tuning.gunLevelScales = std::move(*scales);
  }
  root.Read("healthBarMaxWidth", tuning.healthBarMaxWidth, Above(0));
  root.Read("healthBarScale", tuning.healthBarScale);
  root.Read("healthBarHeight", tuning.healthBarHeight);
  root.Read("healthBarBorder", tuning.healthBarBorder);
  root.Read("healthBarOutline", tuning.healthBarOutline);
  root.Read<Rgba>("healthBarPlateColor", tuning.healthBarPlateColor);
  root.Read<Rgba>("healthBarOutlineColor", tuning.healthBarOutlineColor);
  root.Read("progressMarkerSpacing", tuning.progressMarkerSpacing);
}

}  // namespace

const HudTuning& ShippedHudTuning() { return ShippedRecord<HudTuning, ReadHud>(HudTuning::kFile); }

HudTuning LoadHudTuning(const std::filesystem::path& file) { return ReadOverShipped(ShippedHudTuning(), file, ReadHud); }

HudTuning LoadHudTuning() { return LoadHudTuning(ContentPath(HudTuning::kFile)); }

}  // namespace game
