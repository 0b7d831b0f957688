/*
 * Produces the weapons' tuning in two layers that share one reader, ReadWeapons. The shipped file
 * is read first and then given its firing modes and curves by SetKind; the installed file is read
 * over that result.
 */
#include "game/world/weapon/weapon_tuning.h"

#include <optional>

#include "game/content/reading/content_reader.h"
#include "game/content/reading/shipped_content.h"
#include "game/world/weapon/weapon_tuning_tables.h"

namespace game {

namespace {

// Firing modes and easing curves are part of what a weapon is, not tuning: they stay in code.
void SetKind(WeaponKey weaponKey, WeaponStats& s) {
  s.isAutomatic = weaponKey == WeaponKey::ASSAULT_RIFLE;
  s.isBoltAction = weaponKey == WeaponKey::SHOTGUN;
  s.directionalKnockBackEase = rs::tween::Ease::OutQuad;
  s.rotationalKnockBackEase = rs::tween::Ease::OutQuad;
  s.rotationalRecoveryEase = rs::tween::Ease::OutCubic;
}

void ReadWeapon(ContentObject o, WeaponTuning& t) {
  ReadTuning(o.Object("weaponStats"), kWeaponStatsTuningTable, t.weaponStats);
  ReadTuning(o.Object("projectileArgs"), kProjectileArgsTuningTable, t.projectileArgs);
  // Bullets and rockets go through the same table, so a range changed there applies to both.
  ReadTuning(o.Object("rocketArgs"), kProjectileArgsTuningTable, t.rocketArgs);
  ReadTuning(o, kWeaponStanceTuningTable, t);
  ReadTuning(o.Object("cameraShake"), kCameraShakeTuningTable, t.cameraShake);
}

void ReadWeapons(ContentFile& content, WeaponTunings& tunings) {
  content.Root().ForEachMember([&](const std::string& name, const ContentReader::Json& value) {
    std::optional<WeaponKey> key = EnumFromName<WeaponKey>(name);
    // An unknown name, or NONE, is reported and skipped; the return leaves only this member's
    // callback, so the other weapons are still read.
    if (!key || *key == WeaponKey::NONE) {
      content.Reader().Error(name, "not a weapon (expected DESERT_EAGLE, SHOTGUN or ASSAULT_RIFLE)");
      return;
    }
    ReadWeapon(ContentObject(content.Reader(), value, name), tunings[static_cast<size_t>(*key)]);
  });
}

void ReadShippedWeapons(ContentFile& content, WeaponTunings& tunings) {
  ReadWeapons(content, tunings);
  // Only the shipped layer needs this: no table row touches these members, so reading the
  // installed file over them leaves them as set here.
  for (size_t k = 0; k < tunings.size(); ++k) SetKind(static_cast<WeaponKey>(k), tunings[k].weaponStats);
}

}  // namespace

const WeaponTunings& ShippedWeaponTunings() {
  return ShippedRecord<WeaponTunings, ReadShippedWeapons>(kWeaponTuningFile);
}

WeaponTunings ReadWeaponTunings(const std::filesystem::path& file) {
  return ReadOverShipped(ShippedWeaponTunings(), file, ReadWeapons);
}

}  // namespace game
