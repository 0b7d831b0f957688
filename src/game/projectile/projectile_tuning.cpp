#include "game/projectile/projectile_tuning.h"

#include <optional>
#include <string>
#include <vector>

#include "game/shared/content_reader.h"

namespace game {

namespace {

using Json = ContentReader::Json;

// Colours are written [r, g, b] with components in 0..1.
void ReadColor(ContentReader& reader, const Json& object, std::string_view path, std::string_view name,
               glm::vec3& out) {
  auto it = object.find(name);
  std::vector<float> rgb;
  if (it == object.end() || !reader.Read(*it, ContentReader::Member(path, name), rgb)) return;
  if (rgb.size() != 3) {
    reader.Error(ContentReader::Member(path, name), "expected [r, g, b]");
    return;
  }
  out = {rgb[0], rgb[1], rgb[2]};
}

// An optional member object; a member of another kind is reported and skipped.
const Json* Section(ContentReader& reader, const Json& object, std::string_view name) {
  auto it = object.find(name);
  if (it == object.end()) return nullptr;
  return reader.IsObject(*it, name) ? &*it : nullptr;
}

void ReadBullet(ContentReader& reader, const Json& object, std::string_view path, BulletTuning& out) {
  reader.WarnUnknownKeys(object, path, {"tracerLength", "tracerWidth", "color", "sparkCount", "sparkSpeed", "sparkSize"});
  reader.OptionalField(object, path, "tracerLength", out.tracerLength);
  reader.OptionalField(object, path, "tracerWidth", out.tracerWidth);
  ReadColor(reader, object, path, "color", out.color);
  reader.OptionalField(object, path, "sparkCount", out.sparkCount);
  reader.OptionalField(object, path, "sparkSpeed", out.sparkSpeed);
  reader.OptionalField(object, path, "sparkSize", out.sparkSize);
}

void ReadRocket(ContentReader& reader, const Json& object, std::string_view path, RocketTuning& out) {
  reader.WarnUnknownKeys(object, path,
                         {"movementAmplitude", "damageFallOffScale", "bodyLength", "bodyRadius", "bodyColor",
                          "smokeRate", "explosionCount", "explosionSpeed", "decalCount", "decalSize"});
  reader.OptionalField(object, path, "movementAmplitude", out.movementAmplitude);
  reader.OptionalField(object, path, "damageFallOffScale", out.damageFallOffScale);
  reader.OptionalField(object, path, "bodyLength", out.bodyLength);
  reader.OptionalField(object, path, "bodyRadius", out.bodyRadius);
  ReadColor(reader, object, path, "bodyColor", out.bodyColor);
  reader.OptionalField(object, path, "smokeRate", out.smokeRate);
  reader.OptionalField(object, path, "explosionCount", out.explosionCount);
  reader.OptionalField(object, path, "explosionSpeed", out.explosionSpeed);
  reader.OptionalField(object, path, "decalCount", out.decalCount);
  reader.OptionalField(object, path, "decalSize", out.decalSize);
}

}  // namespace

ProjectileTuning ProjectileTuning::Load(const std::filesystem::path& file) {
  ProjectileTuning tuning;
  ContentReader reader(file);
  std::optional<Json> json = reader.ReadObjectFile();
  if (!json) return tuning;
  reader.WarnUnknownKeys(*json, "", {"GUN", "SHOTGUN", "RIFLE", "ROCKET"});
  if (const Json* gun = Section(reader, *json, "GUN")) ReadBullet(reader, *gun, "GUN", tuning.gun);
  if (const Json* shotgun = Section(reader, *json, "SHOTGUN")) ReadBullet(reader, *shotgun, "SHOTGUN", tuning.shotgun);
  if (const Json* rifle = Section(reader, *json, "RIFLE")) ReadBullet(reader, *rifle, "RIFLE", tuning.rifle);
  if (const Json* rocket = Section(reader, *json, "ROCKET")) ReadRocket(reader, *rocket, "ROCKET", tuning.rocket);
  return tuning;
}

}  // namespace game
