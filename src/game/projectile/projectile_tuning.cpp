#include "game/projectile/projectile_tuning.h"

#include <optional>

#include "game/shared/content_reader.h"
#include "game/shared/shipped_content.h"

namespace game {

namespace {

// Colours are written [r, g, b] with components in 0..1.
void ReadBullet(ContentObject object, BulletTuning& out) {
  object.Read("tracerLength", out.tracerLength);
  object.Read("tracerWidth", out.tracerWidth);
  object.Read<Rgb>("color", out.color);
  object.Read("sparkCount", out.sparkCount);
  object.Read("sparkSpeed", out.sparkSpeed);
  object.Read("sparkSize", out.sparkSize);
}

void ReadRocket(ContentObject object, RocketTuning& out) {
  object.Read("movementAmplitude", out.movementAmplitude);
  object.Read("damageFallOffScale", out.damageFallOffScale);
  object.Read("bodyLength", out.bodyLength);
  object.Read("bodyRadius", out.bodyRadius);
  object.Read<Rgb>("bodyColor", out.bodyColor);
  object.Read("smokeRate", out.smokeRate);
  object.Read("explosionCount", out.explosionCount);
  object.Read("explosionSpeed", out.explosionSpeed);
  object.Read("decalCount", out.decalCount);
  object.Read("decalSize", out.decalSize);
}

void ReadProjectiles(ContentFile& content, ProjectileTuning& tuning) {
  ContentObject& root = content.Root();
  ReadBullet(root.Object("GUN"), tuning.gun);
  ReadBullet(root.Object("SHOTGUN"), tuning.shotgun);
  ReadBullet(root.Object("RIFLE"), tuning.rifle);
  ReadRocket(root.Object("ROCKET"), tuning.rocket);
}

}  // namespace

const ProjectileTuning& ProjectileTuning::Shipped() { return ShippedRecord<ProjectileTuning, ReadProjectiles>(kFile); }

ProjectileTuning ProjectileTuning::Load(const std::filesystem::path& file) {
  return ReadOverShipped(Shipped(), file, ReadProjectiles);
}

}  // namespace game
