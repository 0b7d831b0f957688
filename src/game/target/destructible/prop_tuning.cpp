#include "game/target/destructible/prop_tuning.h"

#include <optional>
#include <string>
#include <vector>

#include "game/shared/content_reader.h"

namespace game {

namespace {

using Json = ContentReader::Json;

// Three numbers [x, y, z]: a colour or a size.
void ReadVec3(ContentReader& reader, const Json& object, std::string_view path, std::string_view name,
              glm::vec3& out) {
  auto it = object.find(name);
  std::vector<float> xyz;
  if (it == object.end() || !reader.Read(*it, ContentReader::Member(path, name), xyz)) return;
  if (xyz.size() != 3) {
    reader.Error(ContentReader::Member(path, name), "expected three numbers");
    return;
  }
  out = {xyz[0], xyz[1], xyz[2]};
}

// A value that must be above zero; anything else is reported and the default kept.
template <typename T>
void ReadPositive(ContentReader& reader, const Json& object, std::string_view path, std::string_view name, T& out) {
  T value = out;
  if (!reader.OptionalField(object, path, name, value)) return;
  if (value <= T(0)) {
    reader.Error(ContentReader::Member(path, name), "must be above zero");
    return;
  }
  out = value;
}

void ReadBarrel(ContentReader& reader, const Json& object, std::string_view path, BarrelTuning& out) {
  reader.WarnUnknownKeys(object, path, {"maxHealth", "damageOnExplosion", "damageRadius", "damageFallOffScale",
                                        "radius", "height", "bodyColor", "bandColor", "blastCount"});
  reader.OptionalField(object, path, "maxHealth", out.maxHealth);
  reader.OptionalField(object, path, "damageOnExplosion", out.damageOnExplosion);
  ReadPositive(reader, object, path, "damageRadius", out.damageRadius);
  reader.OptionalField(object, path, "damageFallOffScale", out.damageFallOffScale);
  ReadPositive(reader, object, path, "radius", out.radius);
  ReadPositive(reader, object, path, "height", out.height);
  ReadVec3(reader, object, path, "bodyColor", out.bodyColor);
  ReadVec3(reader, object, path, "bandColor", out.bandColor);
  reader.OptionalField(object, path, "blastCount", out.blastCount);
}

void ReadBox(ContentReader& reader, const Json& object, std::string_view path, BoxTuning& out) {
  reader.WarnUnknownKeys(object, path, {"maxHealth", "size", "piecesPerSide", "pieceMass", "woodColor", "frameColor"});
  reader.OptionalField(object, path, "maxHealth", out.maxHealth);
  ReadPositive(reader, object, path, "size", out.size);
  ReadPositive(reader, object, path, "piecesPerSide", out.piecesPerSide);
  ReadPositive(reader, object, path, "pieceMass", out.pieceMass);
  ReadVec3(reader, object, path, "woodColor", out.woodColor);
  ReadVec3(reader, object, path, "frameColor", out.frameColor);
}

void ReadLogPile(ContentReader& reader, const Json& object, std::string_view path, LogPileTuning& out) {
  reader.WarnUnknownKeys(object, path,
                         {"maxHealth", "width", "logRadius", "logMass", "barkColor", "cutColor", "frameColor"});
  reader.OptionalField(object, path, "maxHealth", out.maxHealth);
  ReadPositive(reader, object, path, "width", out.width);
  ReadPositive(reader, object, path, "logRadius", out.logRadius);
  ReadPositive(reader, object, path, "logMass", out.logMass);
  ReadVec3(reader, object, path, "barkColor", out.barkColor);
  ReadVec3(reader, object, path, "cutColor", out.cutColor);
  ReadVec3(reader, object, path, "frameColor", out.frameColor);
}

void ReadDoor(ContentReader& reader, const Json& object, std::string_view path, DoorTuning& out) {
  reader.WarnUnknownKeys(object, path, {"animDuration", "width", "height", "leafColor", "frameColor"});
  ReadPositive(reader, object, path, "animDuration", out.animDuration);
  ReadPositive(reader, object, path, "width", out.width);
  ReadPositive(reader, object, path, "height", out.height);
  ReadVec3(reader, object, path, "leafColor", out.leafColor);
  ReadVec3(reader, object, path, "frameColor", out.frameColor);
}

void ReadKiller(ContentReader& reader, const Json& object, std::string_view path, KillerTuning& out) {
  reader.WarnUnknownKeys(object, path, {"size"});
  ReadVec3(reader, object, path, "size", out.size);
}

template <typename Tuning, typename ReadSection>
void Section(ContentReader& reader, const Json& root, std::string_view name, Tuning& out, ReadSection read) {
  auto it = root.find(name);
  if (it == root.end() || !reader.IsObject(*it, name)) return;
  read(reader, *it, name, out);
}

}  // namespace

PropTuning PropTuning::Load(const std::filesystem::path& file) {
  PropTuning tuning;
  ContentReader reader(file);
  std::optional<Json> json = reader.ReadObjectFile();
  if (!json) return tuning;
  reader.WarnUnknownKeys(*json, "", {"ExplosiveBarrel", "DestructibleBox", "LogPile", "Door", "KillerCollider"});
  Section(reader, *json, "ExplosiveBarrel", tuning.barrel, ReadBarrel);
  Section(reader, *json, "DestructibleBox", tuning.box, ReadBox);
  Section(reader, *json, "LogPile", tuning.logPile, ReadLogPile);
  Section(reader, *json, "Door", tuning.door, ReadDoor);
  Section(reader, *json, "KillerCollider", tuning.killer, ReadKiller);
  return tuning;
}

}  // namespace game
