#include "game/weapon/weapon_tuning.h"

#include <string>
#include <vector>

#include "game/shared/content_reader.h"

namespace game {

namespace {

using Json = ContentReader::Json;

ProjectileArgs Rocket() {
  ProjectileArgs args;
  args.projectileKey = ProjectileKey::ROCKET;
  args.baseDamage = 150;
  args.splashRadius = 3.0f;
  args.speed = 22.0f;
  return args;
}

ProjectileArgs Bullet(ProjectileKey key, int32_t damage, float ratio, float speed, glm::vec2 error, glm::vec2 errorMinMax,
                      int32_t amount) {
  ProjectileArgs args;
  args.projectileKey = key;
  args.baseDamage = damage;
  args.perProjectileDamageRatio = ratio;
  args.speed = speed;
  args.projectileError = error;
  args.projectileErrorMinMax = errorMinMax;
  args.projectileAmount = amount;
  return args;
}

// Bools and easing curves are part of what a weapon is, not tuning: they stay in code.
WeaponStats Stats(bool automatic, bool boltAction, float cooldown, int32_t magazine, float reload, float cock) {
  WeaponStats s;
  s.isAutomatic = automatic;
  s.isBoltAction = boltAction;
  s.fireCooldown = cooldown;
  s.baseMagazineCapacity = magazine;
  s.reloadTime = reload;
  s.boltActionCockTime = cock;
  s.directionalKnockBackEase = rs::tween::Ease::OutQuad;
  s.rotationalKnockBackEase = rs::tween::Ease::OutQuad;
  s.rotationalRecoveryEase = rs::tween::Ease::OutCubic;
  return s;
}

class TuningReader {
 public:
  explicit TuningReader(ContentReader& reader) : _reader(reader) {}

  void Vec3(const Json& object, const std::string& path, std::string_view name, glm::vec3& out) {
    auto it = object.find(name);
    if (it == object.end()) return;
    std::vector<float> values;
    const std::string at = ContentReader::Member(path, name);
    if (!_reader.Read(*it, at, values)) return;
    if (values.size() != 3) {
      _reader.Error(at, "expected [x, y, z], found " + std::to_string(values.size()) + " numbers");
      return;
    }
    out = {values[0], values[1], values[2]};
  }

  void Stats(const Json& json, const std::string& path, WeaponStats& s) {
    if (!_reader.IsObject(json, path)) return;
    _reader.WarnUnknownKeys(json, path, {"fireCooldown", "baseMagazineCapacity", "launcherCapacity", "reloadTime",
                                         "boltActionCockTime", "directionalKnockBack", "directionalKnockBackDuration",
                                         "directionalKnockBackVibrato", "directionalKnockBackElasticity",
                                         "rotationalKnockBack", "rotationalKnockBackDuration",
                                         "rotationalRecoveryDuration"});
    _reader.OptionalField(json, path, "fireCooldown", s.fireCooldown);
    _reader.OptionalField(json, path, "baseMagazineCapacity", s.baseMagazineCapacity);
    _reader.OptionalField(json, path, "launcherCapacity", s.launcherCapacity);
    _reader.OptionalField(json, path, "reloadTime", s.reloadTime);
    _reader.OptionalField(json, path, "boltActionCockTime", s.boltActionCockTime);
    Vec3(json, path, "directionalKnockBack", s.directionalKnockBack);
    _reader.OptionalField(json, path, "directionalKnockBackDuration", s.directionalKnockBackDuration);
    _reader.OptionalField(json, path, "directionalKnockBackVibrato", s.directionalKnockBackVibrato);
    _reader.OptionalField(json, path, "directionalKnockBackElasticity", s.directionalKnockBackElasticity);
    Vec3(json, path, "rotationalKnockBack", s.rotationalKnockBack);
    _reader.OptionalField(json, path, "rotationalKnockBackDuration", s.rotationalKnockBackDuration);
    _reader.OptionalField(json, path, "rotationalRecoveryDuration", s.rotationalRecoveryDuration);
  }

  void Args(const Json& json, const std::string& path, ProjectileArgs& a) {
    if (!_reader.IsObject(json, path)) return;
    _reader.WarnUnknownKeys(json, path, {"projectileKey", "baseDamage", "perProjectileDamageRatio", "splashRadius",
                                         "speed", "projectileError", "projectileErrorMinMax", "projectileAmount"});
    _reader.OptionalField(json, path, "projectileKey", a.projectileKey);
    _reader.OptionalField(json, path, "baseDamage", a.baseDamage);
    _reader.OptionalField(json, path, "perProjectileDamageRatio", a.perProjectileDamageRatio);
    _reader.OptionalField(json, path, "splashRadius", a.splashRadius);
    _reader.OptionalField(json, path, "speed", a.speed);
    _reader.OptionalField(json, path, "projectileError", a.projectileError);
    _reader.OptionalField(json, path, "projectileErrorMinMax", a.projectileErrorMinMax);
    _reader.OptionalField(json, path, "projectileAmount", a.projectileAmount);
  }

  void Shake(const Json& json, const std::string& path, CameraShakeTuning& s) {
    if (!_reader.IsObject(json, path)) return;
    _reader.WarnUnknownKeys(json, path, {"amplitude", "rotationDegrees", "frequency", "duration"});
    _reader.OptionalField(json, path, "amplitude", s.amplitude);
    _reader.OptionalField(json, path, "rotationDegrees", s.rotationDegrees);
    _reader.OptionalField(json, path, "frequency", s.frequency);
    _reader.OptionalField(json, path, "duration", s.duration);
  }

  void Weapon(const Json& json, const std::string& path, WeaponTuning& t) {
    if (!_reader.IsObject(json, path)) return;
    _reader.WarnUnknownKeys(json, path, {"weaponStats", "projectileArgs", "rocketArgs", "weaponUpgradeStanceRotation",
                                         "weaponUpgradeStanceOffset", "cameraShake"});
    if (auto it = json.find("weaponStats"); it != json.end()) Stats(*it, ContentReader::Member(path, "weaponStats"), t.weaponStats);
    if (auto it = json.find("projectileArgs"); it != json.end()) Args(*it, ContentReader::Member(path, "projectileArgs"), t.projectileArgs);
    if (auto it = json.find("rocketArgs"); it != json.end()) Args(*it, ContentReader::Member(path, "rocketArgs"), t.rocketArgs);
    Vec3(json, path, "weaponUpgradeStanceRotation", t.weaponUpgradeStanceRotation);
    Vec3(json, path, "weaponUpgradeStanceOffset", t.weaponUpgradeStanceOffset);
    if (auto it = json.find("cameraShake"); it != json.end()) Shake(*it, ContentReader::Member(path, "cameraShake"), t.cameraShake);
  }

 private:
  ContentReader& _reader;
};

}  // namespace

WeaponTuning DefaultWeaponTuning(WeaponKey weaponKey) {
  WeaponTuning t;
  t.rocketArgs = Rocket();
  switch (weaponKey) {
    case WeaponKey::DESERT_EAGLE:
      t.weaponStats = Stats(false, false, 0.22f, 6, 0.9f, 0.3f);
      t.weaponStats.directionalKnockBack = {0.0f, 0.01f, 0.06f};
      t.weaponStats.rotationalKnockBack = {-14.0f, 0.0f, 0.0f};
      t.projectileArgs = Bullet(ProjectileKey::GUN, 34, 0.0f, 70.0f, {0.02f, 0.02f}, {0.6f, 1.0f}, 1);
      t.weaponUpgradeStanceRotation = {0.0f, 90.0f, 0.0f};
      t.weaponUpgradeStanceOffset = {-0.26f, 0.2f, 0.15f};
      break;
    case WeaponKey::SHOTGUN:
      t.weaponStats = Stats(false, true, 0.3f, 4, 1.1f, 0.35f);
      t.weaponStats.directionalKnockBack = {0.0f, 0.02f, 0.12f};
      t.weaponStats.directionalKnockBackDuration = 0.25f;
      t.weaponStats.rotationalKnockBack = {-22.0f, 0.0f, 0.0f};
      t.weaponStats.rotationalKnockBackDuration = 0.06f;
      t.weaponStats.rotationalRecoveryDuration = 0.25f;
      t.projectileArgs = Bullet(ProjectileKey::SHOTGUN, 60, 0.02f, 60.0f, {0.09f, 0.06f}, {0.8f, 1.2f}, 5);
      t.weaponUpgradeStanceRotation = {0.0f, 90.0f, 0.0f};
      t.weaponUpgradeStanceOffset = {-0.2f, 0.2f, 0.05f};
      t.cameraShake.amplitude = 0.06f;
      t.cameraShake.rotationDegrees = 1.2f;
      t.cameraShake.duration = 0.3f;
      break;
    case WeaponKey::ASSAULT_RIFLE:
      t.weaponStats = Stats(true, false, 0.1f, 20, 1.3f, 0.3f);
      t.weaponStats.directionalKnockBack = {0.0f, 0.005f, 0.04f};
      t.weaponStats.directionalKnockBackDuration = 0.09f;
      t.weaponStats.rotationalKnockBack = {-5.0f, 0.0f, 0.0f};
      t.weaponStats.rotationalKnockBackDuration = 0.03f;
      t.weaponStats.rotationalRecoveryDuration = 0.08f;
      t.projectileArgs = Bullet(ProjectileKey::RIFLE, 22, 0.0f, 80.0f, {0.03f, 0.03f}, {0.5f, 1.0f}, 1);
      t.weaponUpgradeStanceRotation = {0.0f, 90.0f, 0.0f};
      t.weaponUpgradeStanceOffset = {-0.2f, 0.2f, 0.05f};
      t.cameraShake.amplitude = 0.02f;
      t.cameraShake.rotationDegrees = 0.4f;
      t.cameraShake.duration = 0.12f;
      break;
    case WeaponKey::NONE:
      break;
  }
  return t;
}

WeaponTunings ReadWeaponTunings(const std::filesystem::path& file) {
  WeaponTunings tunings;
  for (size_t k = 0; k < tunings.size(); ++k) tunings[k] = DefaultWeaponTuning(static_cast<WeaponKey>(k));
  ContentReader reader(file);
  std::optional<Json> json = reader.ReadObjectFile();
  if (!json) return tunings;
  TuningReader tuning(reader);
  for (auto it = json->begin(); it != json->end(); ++it) {
    std::optional<WeaponKey> key = EnumFromName<WeaponKey>(it.key());
    if (!key || *key == WeaponKey::NONE) {
      reader.Error(it.key(), "not a weapon (expected DESERT_EAGLE, SHOTGUN or ASSAULT_RIFLE)");
      continue;
    }
    tuning.Weapon(it.value(), it.key(), tunings[static_cast<size_t>(*key)]);
  }
  return tunings;
}

}  // namespace game
