/*
 * Fills one ProjectileTuning from JSON: the three bullet weapons go through one shared settings
 * table and the rocket through its own. Shipped and Load both pass through ReadProjectiles, so a
 * key added there is read from the built-in file and the installed one alike.
 */
#include "game/projectile/projectile_tuning.h"

#include "game/projectile/projectile_settings.h"
#include "game/shared/content_reader.h"
#include "game/shared/shipped_content.h"

namespace game {

namespace {

void ReadProjectiles(ContentFile& content, ProjectileTuning& tuning) {
  ContentObject& root = content.Root();
  ReadSettings(root.Object("GUN"), kBulletSettings, tuning.gun);
  ReadSettings(root.Object("SHOTGUN"), kBulletSettings, tuning.shotgun);
  ReadSettings(root.Object("RIFLE"), kBulletSettings, tuning.rifle);
  ReadSettings(root.Object("ROCKET"), kRocketSettings, tuning.rocket);
}

}  // namespace

const ProjectileTuning& ProjectileTuning::Shipped() { return ShippedRecord<ProjectileTuning, ReadProjectiles>(kFile); }

ProjectileTuning ProjectileTuning::Load(const std::filesystem::path& file) {
  return ReadOverShipped(Shipped(), file, ReadProjectiles);
}

}  // namespace game
