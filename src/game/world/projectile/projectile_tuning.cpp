/*
 * Fills the tuning of the four projectile kinds from JSON, one object per kind under the root,
 * with one reader function serving both the shipped values and an installed file laid over them.
 */
#include "game/world/projectile/projectile_tuning.h"

#include "game/content/reading/content_reader.h"
#include "game/content/reading/shipped_content.h"
#include "game/world/projectile/projectile_tuning_tables.h"

namespace game {

namespace {

void ReadProjectiles(ContentFile& content, ProjectileTuning& tuning) {
  ContentObject& root = content.Root();
  // The bullets share one table, so a row added to it applies to all three.
  ReadTuning(root.Object("GUN"), kBulletTuningTable, tuning.gun);
  ReadTuning(root.Object("SHOTGUN"), kBulletTuningTable, tuning.shotgun);
  ReadTuning(root.Object("RIFLE"), kBulletTuningTable, tuning.rifle);
  ReadTuning(root.Object("ROCKET"), kRocketTuningTable, tuning.rocket);
}

}  // namespace

const ProjectileTuning& ProjectileTuning::Shipped() { return ShippedRecord<ProjectileTuning, ReadProjectiles>(kFile); }

ProjectileTuning ProjectileTuning::Load(const std::filesystem::path& file) {
  return ReadOverShipped(Shipped(), file, ReadProjectiles);
}

}  // namespace game
