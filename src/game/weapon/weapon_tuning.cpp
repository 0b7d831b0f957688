/*
 * Fills one tuning record per weapon from JSON. For the shipped record, ReadWeapons walks the
 * file's members, picks the array entry by weapon name and reads the nested groups into it, then
 * SetKind adds firing modes and easing curves. A caller's file goes through the same ReadWeapons
 * over the shipped record but not through SetKind, so it cannot change those modes and curves.
 */
#include "game/weapon/weapon_tuning.h"

#include <optional>

#include "game/shared/content_reader.h"
#include "game/shared/shipped_content.h"

namespace game {

namespace {

// Firing modes and easing curves are part of what a weapon is, not tuning: they stay in code.
void SetKind(WeaponKey weaponKey, WeaponStats& s) {
  // Both flags are assigned for whichever key comes in, so DESERT_EAGLE ends up with neither.
  s.isAutomatic = weaponKey == WeaponKey::ASSAULT_RIFLE;
  s.isBoltAction = weaponKey == WeaponKey::SHOTGUN;
  s.directionalKnockBackEase = rs::tween::Ease::OutQuad;
  s.rotationalKnockBackEase = rs::tween::Ease::OutQuad;
  s.rotationalRecoveryEase = rs::tween::Ease::OutCubic;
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

// Serves both projectileArgs and rocketArgs, so the two groups take the same field names.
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

void ReadWeapons(ContentFile& content, WeaponTunings& tunings) {
  content.Root().ForEachMember([&](const std::string& name, const ContentReader::Json& value) {
    std::optional<WeaponKey> key = EnumFromName<WeaponKey>(name);
    if (!key || *key == WeaponKey::NONE) {
      // An unknown name, or NONE, is reported and skipped; the return leaves only this member's
      // callback, so the other weapons are still read.
      content.Reader().Error(name, "not a weapon (expected DESERT_EAGLE, SHOTGUN or ASSAULT_RIFLE)");
      return;
    }
    // The key's value is the array index and is not range-checked here, so each named key has to
    // stay below the array's size of 4.
    ReadWeapon(ContentObject(content.Reader(), value, name), tunings[static_cast<size_t>(*key)]);
  });
}

void ReadShippedWeapons(ContentFile& content, WeaponTunings& tunings) {
  ReadWeapons(content, tunings);
  // Runs over the whole array rather than the file's members, so a weapon the file leaves out
  // still gets its firing mode.
  for (size_t k = 0; k < tunings.size(); ++k) SetKind(static_cast<WeaponKey>(k), tunings[k].weaponStats);
}

}  // namespace

const WeaponTunings& ShippedWeaponTunings() {
  return ShippedRecord<WeaponTunings, ReadShippedWeapons>(kWeaponTuningFile);
}

// A file holding only a fireCooldown for SHOTGUN changes that one number and leaves the other
// weapons as shipped.
WeaponTunings ReadWeaponTunings(const std::filesystem::path& file) {
  return ReadOverShipped(ShippedWeaponTunings(), file, ReadWeapons);
}

}  // namespace game
