/*
 * Turns one JSON content file into the records the prop templates are built from. ReadProps looks
 * up one object per prop under the root and passes it to that prop's reader, which writes into the
 * record it is given, so a value the file does not supply stays as it was. The same ReadProps
 * serves both the shipped record and a file read over it, so a key added to a reader reaches both.
 */
#include "game/target/destructible/prop_tuning.h"

#include <optional>

#include "game/shared/content_reader.h"
#include "game/shared/shipped_content.h"
#include "game/shared/ease_names.h"

namespace game {

namespace {

void ReadBarrel(ContentObject object, BarrelTuning& out) {
  object.Read("maxHealth", out.maxHealth);
  // Zero is a legal value here and for the fall-off scale, while the radius and the two sizes
  // below must be strictly positive.
  object.Read("damageOnExplosion", out.damageOnExplosion, AtLeast(0));
  object.Read("damageRadius", out.damageRadius, Above(0));
  object.Read("damageFallOffScale", out.damageFallOffScale, AtLeast(0));
  object.Read("radius", out.radius, Above(0));
  object.Read("height", out.height, Above(0));
  object.Read<Rgb>("bodyColor", out.bodyColor);
  object.Read<Rgb>("bandColor", out.bandColor);
  object.Read("blastCount", out.blastCount, Above(0));
}

void ReadBox(ContentObject object, BoxTuning& out) {
  object.Read("maxHealth", out.maxHealth);
  object.Read("size", out.size, Above(0));
  object.Read("boardMass", out.boardMass, Above(0));
  object.Read<Rgb>("woodColor", out.woodColor);
  object.Read<Rgb>("frameColor", out.frameColor);
}

void ReadLogPile(ContentObject object, LogPileTuning& out) {
  object.Read("maxHealth", out.maxHealth);
  object.Read("width", out.width, Above(0));
  object.Read("logRadius", out.logRadius, Above(0));
  object.Read("logMass", out.logMass, Above(0));
  object.Read<Rgb>("barkColor", out.barkColor);
  object.Read<Rgb>("cutColor", out.cutColor);
  object.Read<Rgb>("frameColor", out.frameColor);
}

void ReadDoor(ContentObject object, DoorTuning& out) {
  object.Read("animDuration", out.animDuration, Above(0));
  object.Read("ease", out.ease);
  object.Read("width", out.width, Above(0));
  object.Read("height", out.height, Above(0));
  object.Read<Rgb>("leafColor", out.leafColor);
  object.Read<Rgb>("frameColor", out.frameColor);
}

void ReadProps(ContentFile& content, PropTuning& tuning) {
  ContentObject& root = content.Root();
  ReadBarrel(root.Object("ExplosiveBarrel"), tuning.barrel);
  ReadBox(root.Object("DestructibleBox"), tuning.box);
  ReadLogPile(root.Object("LogPile"), tuning.logPile);
  ReadDoor(root.Object("Door"), tuning.door);
  // A single key needs no reader of its own. The limit holds for each extent of the vector, not
  // for its length.
  root.Object("KillerCollider").Read("size", tuning.killer.size, Above(0));
}

}  // namespace

const PropTuning& PropTuning::Shipped() { return ShippedRecord<PropTuning, ReadProps>(kFile); }

// Starts from the shipped values, so a file that names only one key changes only that one.
PropTuning PropTuning::Load(const std::filesystem::path& file) { return ReadOverShipped(Shipped(), file, ReadProps); }

}  // namespace game
