#include "game/world/props/prop_tuning.h"

#include "game/content/reading/content_reader.h"
#include "game/content/reading/shipped_content.h"
#include "game/world/props/prop_settings.h"

namespace game {

namespace {

void ReadProps(ContentFile& content, PropTuning& tuning) {
  ContentObject& root = content.Root();
  ReadSettings(root.Object("ExplosiveBarrel"), kBarrelSettings, tuning.barrel);
  ReadSettings(root.Object("DestructibleBox"), kBoxSettings, tuning.box);
  ReadSettings(root.Object("LogPile"), kLogPileSettings, tuning.logPile);
  ReadSettings(root.Object("Door"), kDoorSettings, tuning.door);
  ReadSettings(root.Object("KillerCollider"), kKillerSettings, tuning.killer);
}

}  // namespace

const PropTuning& PropTuning::Shipped() { return ShippedRecord<PropTuning, ReadProps>(kFile); }

PropTuning PropTuning::Load(const std::filesystem::path& file) { return ReadOverShipped(Shipped(), file, ReadProps); }

}  // namespace game
