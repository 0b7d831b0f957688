/*
 * Fills the upgrade screen's tuning record from JSON. ReadUpgradeScreen is the one reader for both
 * the shipped file and an installed one, so the two share the same layout. Shipped supplies the
 * base values, and Load hands them to ReadOverShipped together with the installed file's path.
 */
#include "game/upgrade/screen/upgrade_screen_tuning.h"

#include "game/content/reading/content_path.h"
#include "game/content/reading/content_reader.h"
#include "game/content/reading/shipped_content.h"
#include "game/upgrade/screen/upgrade_screen_tuning_tables.h"

namespace game {

namespace {

// Screen-wide values sit at the root and each nested record in its own object; a record added to
// the struct needs its line here to be read.
void ReadUpgradeScreen(ContentFile& content, UpgradeScreenTuning& tuning) {
  ContentObject& root = content.Root();
  ReadTuning(root, kUpgradeScreenTuningTable, tuning);
  ReadTuning(root.Object("slot"), kUpgradeSlotTuningTable, tuning.slot);
  ReadTuning(root.Object("bubble"), kProgressBubbleTuningTable, tuning.bubble);
  ReadTuning(root.Object("modeSwitch"), kModeSwitchTuningTable, tuning.modeSwitch);
  ReadTuning(root.Object("hapticSwitch"), kHapticSwitchTuningTable, tuning.hapticSwitch);
  ReadTuning(root.Object("evolveSlot"), kEvolveSlotTuningTable, tuning.evolveSlot);
  ReadTuning(root.Object("hint"), kUpgradeHintTuningTable, tuning.hint);
  ReadTuning(root.Object("evolveCanvas"), kEvolveCanvasTuningTable, tuning.evolveCanvas);
}

}  // namespace

const UpgradeScreenTuning& UpgradeScreenTuning::Shipped() {
  return ShippedRecord<UpgradeScreenTuning, ReadUpgradeScreen>(kFile);
}

UpgradeScreenTuning UpgradeScreenTuning::Load(const std::filesystem::path& file) {
  return ReadOverShipped(Shipped(), file, ReadUpgradeScreen);
}

UpgradeScreenTuning UpgradeScreenTuning::Load() { return Load(ContentPath(kFile)); }

}  // namespace game
