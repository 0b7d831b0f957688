/*
 * Fills a PropTuning from JSON, one section per prop. ReadProps serves both the shipped record and
 * an installed file read over it, so the two obey the same keys and ranges.
 */
#include "game/world/props/prop_tuning.h"

#include "game/content/reading/content_reader.h"
#include "game/content/reading/shipped_content.h"
#include "game/world/props/prop_tuning_tables.h"

namespace game {

namespace {

// A section is read only if it has a line here; otherwise its fields keep their defaults.
void ReadProps(ContentFile& content, PropTuning& tuning) {
  ContentObject& root = content.Root();
  ReadTuning(root.Object("ExplosiveBarrel"), kBarrelTuningTable, tuning.barrel);
  ReadTuning(root.Object("DestructibleBox"), kBoxTuningTable, tuning.box);
  ReadTuning(root.Object("LogPile"), kLogPileTuningTable, tuning.logPile);
  ReadTuning(root.Object("Door"), kDoorTuningTable, tuning.door);
  ReadTuning(root.Object("KillerCollider"), kKillerTuningTable, tuning.killer);
}

}  // namespace

const PropTuning& PropTuning::Shipped() { return ShippedRecord<PropTuning, ReadProps>(kFile); }

PropTuning PropTuning::Load(const std::filesystem::path& file) { return ReadOverShipped(Shipped(), file, ReadProps); }

}  // namespace game
