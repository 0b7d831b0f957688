#include "game/weapon/weapon_tuning.h"

#include <optional>

#include "game/shared/content_reader.h"

namespace game {

namespace {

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

void ReadStats(ContentObject o, WeaponStats& s) {
  o.Read("fireCooldown", s.fireCooldown);
  o.Read("baseMagazineCapacity", s.baseMagazineCapacity);
  o.Read("launcherCapacity", s.launcherCapacity);
  o.Read("reloadTime", s.reloadTime);
  o.Read("boltActionCockTime", s.boltActionCockTime);
  o.Read("directionalKnockBack", s.directionalKnockBack);
  o.Read("directionalKnockBackDuration", s.directionalKnockBackDuration);
  o.Read("directionalKnockBackVibrato", s.directionalKnockBackVibrato);
  o.Read("directionalKnockBackElasticity", s.directionalKnockBackElasticity);
  o.Read("rotationalKnockBack", s.rotationalKnockBack);
  o.Read("rotationalKnockBackDuration", s.rotationalKnockBackDuration);
  o.Read("rotationalRecoveryDuration", s.rotationalRecoveryDuration);
}

void ReadArgs(ContentObject o, ProjectileArgs& a) {
  o.Read("projectileKey", a.projectileKey);
  o.Read("baseDamage", a.baseDamage);
  o.Read("perProjectileDamageRatio", a.perProjectileDamageRatio);
  o.Read("splashRadius", a.splashRadius);
  o.Read("speed", a.speed);
  o.Read("projectileError", a.projectileError);
  o.Read("projectileErrorMinMax", a.projectileErrorMinMax);
  o.Read("projectileAmount", a.projectileAmount);
}

void ReadShake(ContentObject o, CameraShakeTuning& s) {
  o.Read("amplitude", s.amplitude);
  o.Read("rotationDegrees", s.rotationDegrees);
  o.Read("frequency", s.frequency);
  o.Read("duration", s.duration);
}

void ReadWeapon(ContentObject o, WeaponTuning& t) {
  ReadStats(o.Object("weaponStats"), t.weaponStats);
  ReadArgs(o.Object("projectileArgs"), t.projectileArgs);
  ReadArgs(o.Object("rocketArgs"), t.rocketArgs);
  o.Read("weaponUpgradeStanceRotation", t.weaponUpgradeStanceRotation);
  o.Read("weaponUpgradeStanceOffset", t.weaponUpgradeStanceOffset);
  ReadShake(o.Object("cameraShake"), t.cameraShake);
}

}  // namespace

WeaponTuning DefaultWeaponTuning(WeaponKey weaponKey) {
  WeaponTuning t;
  t.rocketArgs = Rocket();
  switch (weaponKey) {
    case WeaponKey::DESERT_EAGLE:
      t.weaponStats = Stats(false, false, 0.22f, 6, 0.9f, 0.3f);
      t.weaponStats.directionalKnockBack = {0.0f, 0.01f, 0.06f};
      t.weaponStats.rotationalKnockBack = {-14.0f, 0.0f, 0.0f};
      t.projectileArgs = Bullet(ProjectileKey::GUN, 34, 0.1f, 70.0f, {0.02f, 0.02f}, {0.6f, 1.0f}, 1);
      t.weaponUpgradeStanceRotation = {20.0f, 90.0f, 0.0f};
      t.weaponUpgradeStanceOffset = {0.0f, 0.32f, -0.3f};
      break;
    case WeaponKey::SHOTGUN:
      t.weaponStats = Stats(false, true, 0.3f, 4, 1.1f, 0.35f);
      t.weaponStats.directionalKnockBack = {0.0f, 0.02f, 0.12f};
      t.weaponStats.directionalKnockBackDuration = 0.25f;
      t.weaponStats.rotationalKnockBack = {-22.0f, 0.0f, 0.0f};
      t.weaponStats.rotationalKnockBackDuration = 0.06f;
      t.weaponStats.rotationalRecoveryDuration = 0.25f;
      t.projectileArgs = Bullet(ProjectileKey::SHOTGUN, 60, 0.02f, 60.0f, {0.09f, 0.06f}, {0.8f, 1.2f}, 5);
      t.weaponUpgradeStanceRotation = {20.0f, 90.0f, 0.0f};
      t.weaponUpgradeStanceOffset = {0.16f, 0.3f, -1.35f};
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
      t.projectileArgs = Bullet(ProjectileKey::RIFLE, 22, 0.1f, 80.0f, {0.03f, 0.03f}, {0.5f, 1.0f}, 1);
      t.weaponUpgradeStanceRotation = {20.0f, 90.0f, 0.0f};
      t.weaponUpgradeStanceOffset = {0.15f, 0.3f, -1.25f};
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
  ContentFile content(file);
  content.Root().ForEachMember([&](const std::string& name, const ContentReader::Json& value) {
    std::optional<WeaponKey> key = EnumFromName<WeaponKey>(name);
    if (!key || *key == WeaponKey::NONE) {
      content.Reader().Error(name, "not a weapon (expected DESERT_EAGLE, SHOTGUN or ASSAULT_RIFLE)");
      return;
    }
    ReadWeapon(ContentObject(content.Reader(), value, name), tunings[static_cast<size_t>(*key)]);
  });
  return tunings;
}

}  // namespace game
