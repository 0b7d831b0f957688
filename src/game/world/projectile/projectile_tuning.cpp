#include "game/world/projectile/projectile_tuning.h"

#include "game/content/reading/content_reader.h"
#include "game/content/reading/shipped_content.h"
#include "game/world/projectile/projectile_settings.h"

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
