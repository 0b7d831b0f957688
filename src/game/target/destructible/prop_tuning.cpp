#include "game/target/destructible/prop_tuning.h"

#include <optional>
#include <string>

#include "game/shared/content_reader.h"
#include "game/shared/ease_names.h"

namespace game {

namespace {

using Json = ContentReader::Json;

// A value that must pass `fits`; anything else is reported with `rule` and the default kept.
template <typename T, typename Fits>
void ReadChecked(ContentReader& reader, const Json& object, std::string_view path, std::string_view name, T& out,
                 Fits fits, std::string_view rule) {
  T value = out;
  if (!reader.OptionalField(object, path, name, value)) return;
  if (!fits(value)) {
    reader.Error(ContentReader::Member(path, name), rule);
    return;
  }
  out = value;
}

template <typename T>
void ReadPositive(ContentReader& reader, const Json& object, std::string_view path, std::string_view name, T& out) {
  ReadChecked(reader, object, path, name, out, [](T v) { return v > T(0); }, "must be above zero");
}

void ReadNonNegative(ContentReader& reader, const Json& object, std::string_view path, std::string_view name,
                     float& out) {
  ReadChecked(reader, object, path, name, out, [](float v) { return v >= 0.0f; }, "must be zero or more");
}

void ReadBarrel(ContentReader& reader, const Json& object, std::string_view path, BarrelTuning& out) {
  reader.WarnUnknownKeys(object, path, {"maxHealth", "damageOnExplosion", "damageRadius", "damageFallOffScale",
                                        "radius", "height", "bodyColor", "bandColor", "blastCount"});
  reader.OptionalField(object, path, "maxHealth", out.maxHealth);
  ReadNonNegative(reader, object, path, "damageOnExplosion", out.damageOnExplosion);
  ReadPositive(reader, object, path, "damageRadius", out.damageRadius);
  ReadNonNegative(reader, object, path, "damageFallOffScale", out.damageFallOffScale);
  ReadPositive(reader, object, path, "radius", out.radius);
  ReadPositive(reader, object, path, "height", out.height);
  reader.OptionalField(object, path, "bodyColor", out.bodyColor);
  reader.OptionalField(object, path, "bandColor", out.bandColor);
  ReadPositive(reader, object, path, "blastCount", out.blastCount);
}

void ReadBox(ContentReader& reader, const Json& object, std::string_view path, BoxTuning& out) {
  reader.WarnUnknownKeys(object, path, {"maxHealth", "size", "boardMass", "woodColor", "frameColor"});
  reader.OptionalField(object, path, "maxHealth", out.maxHealth);
  ReadPositive(reader, object, path, "size", out.size);
  ReadPositive(reader, object, path, "boardMass", out.boardMass);
  reader.OptionalField(object, path, "woodColor", out.woodColor);
  reader.OptionalField(object, path, "frameColor", out.frameColor);
}

void ReadLogPile(ContentReader& reader, const Json& object, std::string_view path, LogPileTuning& out) {
  reader.WarnUnknownKeys(object, path,
                         {"maxHealth", "width", "logRadius", "logMass", "barkColor", "cutColor", "frameColor"});
  reader.OptionalField(object, path, "maxHealth", out.maxHealth);
  ReadPositive(reader, object, path, "width", out.width);
  ReadPositive(reader, object, path, "logRadius", out.logRadius);
  ReadPositive(reader, object, path, "logMass", out.logMass);
  reader.OptionalField(object, path, "barkColor", out.barkColor);
  reader.OptionalField(object, path, "cutColor", out.cutColor);
  reader.OptionalField(object, path, "frameColor", out.frameColor);
}

void ReadDoor(ContentReader& reader, const Json& object, std::string_view path, DoorTuning& out) {
  reader.WarnUnknownKeys(object, path, {"animDuration", "ease", "width", "height", "leafColor", "frameColor"});
  ReadPositive(reader, object, path, "animDuration", out.animDuration);
  reader.OptionalField(object, path, "ease", out.ease);
  ReadPositive(reader, object, path, "width", out.width);
  ReadPositive(reader, object, path, "height", out.height);
  reader.OptionalField(object, path, "leafColor", out.leafColor);
  reader.OptionalField(object, path, "frameColor", out.frameColor);
}

void ReadKiller(ContentReader& reader, const Json& object, std::string_view path, KillerTuning& out) {
  reader.WarnUnknownKeys(object, path, {"size"});
  ReadChecked(reader, object, path, "size", out.size,
              [](const glm::vec3& v) { return v.x > 0.0f && v.y > 0.0f && v.z > 0.0f; },
              "every extent must be above zero");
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
