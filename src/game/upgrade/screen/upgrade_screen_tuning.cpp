#include "game/upgrade/screen/upgrade_screen_tuning.h"

#include "game/content/reading/content_path.h"
#include "game/content/reading/content_reader.h"
#include "game/content/reading/shipped_content.h"
#include "game/upgrade/screen/upgrade_screen_rows.h"

namespace game {

namespace {

void ReadUpgradeScreen(ContentFile& content, UpgradeScreenTuning& tuning) {
  ContentObject& root = content.Root();
  ReadSettings(root, kUpgradeScreenSettings, tuning);
  ReadSettings(root.Object("slot"), kUpgradeSlotSettings, tuning.slot);
  ReadSettings(root.Object("bubble"), kProgressBubbleSettings, tuning.bubble);
  ReadSettings(root.Object("modeSwitch"), kModeSwitchSettings, tuning.modeSwitch);
  ReadSettings(root.Object("hapticSwitch"), kHapticSwitchSettings, tuning.hapticSwitch);
  ReadSettings(root.Object("evolveSlot"), kEvolveSlotSettings, tuning.evolveSlot);
  ReadSettings(root.Object("hint"), kUpgradeHintSettings, tuning.hint);
  ReadSettings(root.Object("evolveCanvas"), kEvolveCanvasSettings, tuning.evolveCanvas);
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
