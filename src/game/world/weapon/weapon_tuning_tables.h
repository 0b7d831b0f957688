/*
 * Each row ties a JSON field name to a struct member and, for numbers, the range it must lie in.
 * ReadWeapon passes all four tables to ReadTuning to fill a WeaponTuning. BuildWeapon then passes
 * the stance and shake tables to ApplyTuning, which uses their second member pointer to set the
 * component. A new value in one of these records therefore needs its row here to be read from the
 * file.
 */
#pragma once
// The weapon templates' tuning records (docs/content-format.md): a weapon's values as
// weapons.json writes them and, for those the template puts on its components one by one,
// where each lands. The firing stats and the shots' records are copied whole.
#include <tuple>

#include "game/content/config/weapon_stat_ranges.h"
#include "game/content/reading/enum_names.h"
#include "game/content/tables/tuning_table.h"
#include "game/world/weapon/weapon_root.h"
#include "game/world/weapon/weapon_tuning.h"
#include "platform/render/camera_shake_source.h"

namespace game {

// These names and ranges also stand in the GAME_WEAPON_STATS_TUNING rows that declare the members,
// so a change to one belongs in the other. Firing modes and curves are absent because SetKind
// assigns them.
inline constexpr std::tuple kWeaponStatsTuningTable{
    TuningValue("fireCooldown", &WeaponStats::fireCooldown, Between(0, 60)),
    TuningValue("baseMagazineCapacity", &WeaponStats::baseMagazineCapacity, kMagazineCapacityRange),
    TuningValue("launcherCapacity", &WeaponStats::launcherCapacity, kLauncherCapacityRange),
    TuningValue("reloadTime", &WeaponStats::reloadTime, Between(0, 60)),
    TuningValue("boltActionCockTime", &WeaponStats::boltActionCockTime, Between(0, 60)),
    TuningValue("directionalKnockBack", &WeaponStats::directionalKnockBack, Between(-10, 10)),
    TuningValue("directionalKnockBackDuration", &WeaponStats::directionalKnockBackDuration, Between(0, 10)),
    TuningValue("directionalKnockBackVibrato", &WeaponStats::directionalKnockBackVibrato, Between(0, 100)),
    TuningValue("directionalKnockBackElasticity", &WeaponStats::directionalKnockBackElasticity, Between(0, 1)),
    TuningValue("rotationalKnockBack", &WeaponStats::rotationalKnockBack, Between(-360, 360)),
    TuningValue("rotationalKnockBackDuration", &WeaponStats::rotationalKnockBackDuration, Between(0, 10)),
    TuningValue("rotationalRecoveryDuration", &WeaponStats::rotationalRecoveryDuration, Between(0, 10)),
};

// Read twice per weapon, once for projectileArgs and once for rocketArgs. Speed has an open lower
// end: 0 is out of range, while 0.5 and 10000 are within it. The key is the one row without a
// range.
inline constexpr std::tuple kProjectileArgsTuningTable{
    TuningValue("projectileKey", &ProjectileArgs::projectileKey),
    TuningValue("baseDamage", &ProjectileArgs::baseDamage, Between(0, 1e6)),
    TuningValue("perProjectileDamageRatio", &ProjectileArgs::perProjectileDamageRatio, Between(0, 100)),
    TuningValue("splashRadius", &ProjectileArgs::splashRadius, Between(0, 1000)),
    TuningValue("speed", &ProjectileArgs::speed, Above(0).AtMost(1e4)),
    TuningValue("projectileError", &ProjectileArgs::projectileError, Between(0, 10)),
    TuningValue("projectileErrorMinMax", &ProjectileArgs::projectileErrorMinMax, kProjectileErrorRange),
    TuningValue("projectileAmount", &ProjectileArgs::projectileAmount, kProjectileCountRange),
};

// ReadWeapon looks these names up in the weapon's own object, not a nested one, so they must not
// clash with weaponStats, projectileArgs, rocketArgs or cameraShake.
inline constexpr std::tuple kWeaponStanceTuningTable{
    ComponentValue("weaponUpgradeStanceRotation", &WeaponTuning::weaponUpgradeStanceRotation,
                   &WeaponRoot::weaponUpgradeStanceRotation, Between(-360, 360)),
    ComponentValue("weaponUpgradeStanceOffset", &WeaponTuning::weaponUpgradeStanceOffset,
                   &WeaponRoot::weaponUpgradeStanceOffset, Between(-10, 10)),
};

// The names can be this short because they are read from the nested cameraShake object. The second
// pointer targets the CameraShakeSource that BuildWeapon adds to the weapon's root.
inline constexpr std::tuple kCameraShakeTuningTable{
    ComponentValue("amplitude", &CameraShakeTuning::amplitude, &rs::CameraShakeSource::amplitude, Between(0, 10)),
    ComponentValue("rotationDegrees", &CameraShakeTuning::rotationDegrees, &rs::CameraShakeSource::rotationDegrees,
                   Between(0, 180)),
    ComponentValue("frequency", &CameraShakeTuning::frequency, &rs::CameraShakeSource::frequency, Between(0, 1000)),
    ComponentValue("duration", &CameraShakeTuning::duration, &rs::CameraShakeSource::duration, Between(0, 10)),
};

}  // namespace game
