/*
 * Four compile-time tables tie the field names of a weapon's JSON record to the struct members
 * they fill. The firing and projectile tables pair a name with one member. The stance and shake
 * tables add a second member pointer, the place on a component where the value ends up. No row
 * carries a range, so these tables say where a value goes and not which values are acceptable.
 */
#pragma once
// The weapon templates' settings records (docs/content-format.md): a weapon's values as
// weapons.json writes them and, for those the template puts on its components one by one,
// where each lands. The firing stats and the shots' records are copied whole.
#include <tuple>

#include "game/content/reading/enum_names.h"
#include "game/content/tables/setting_table.h"
#include "game/world/weapon/weapon_root.h"
#include "game/world/weapon/weapon_tuning.h"
#include "platform/render/camera_shake_source.h"

namespace game {

// WeaponStats also holds isBoltAction, isAutomatic and three easing curves. They have no row here
// because SetKind assigns them in code.
inline constexpr std::tuple kWeaponStatsSettings{
    TuningValue("fireCooldown", &WeaponStats::fireCooldown),
    TuningValue("baseMagazineCapacity", &WeaponStats::baseMagazineCapacity),
    TuningValue("launcherCapacity", &WeaponStats::launcherCapacity),
    TuningValue("reloadTime", &WeaponStats::reloadTime),
    TuningValue("boltActionCockTime", &WeaponStats::boltActionCockTime),
    TuningValue("directionalKnockBack", &WeaponStats::directionalKnockBack),
    TuningValue("directionalKnockBackDuration", &WeaponStats::directionalKnockBackDuration),
    TuningValue("directionalKnockBackVibrato", &WeaponStats::directionalKnockBackVibrato),
    TuningValue("directionalKnockBackElasticity", &WeaponStats::directionalKnockBackElasticity),
    TuningValue("rotationalKnockBack", &WeaponStats::rotationalKnockBack),
    TuningValue("rotationalKnockBackDuration", &WeaponStats::rotationalKnockBackDuration),
    TuningValue("rotationalRecoveryDuration", &WeaponStats::rotationalRecoveryDuration),
};

// The rows point into ProjectileArgs and not into WeaponTuning, so the same table fits both of its
// shot records, projectileArgs and rocketArgs.
inline constexpr std::tuple kProjectileArgsSettings{
    TuningValue("projectileKey", &ProjectileArgs::projectileKey),
    TuningValue("baseDamage", &ProjectileArgs::baseDamage),
    TuningValue("perProjectileDamageRatio", &ProjectileArgs::perProjectileDamageRatio),
    TuningValue("splashRadius", &ProjectileArgs::splashRadius),
    TuningValue("speed", &ProjectileArgs::speed),
    TuningValue("projectileError", &ProjectileArgs::projectileError),
    TuningValue("projectileErrorMinMax", &ProjectileArgs::projectileErrorMinMax),
    TuningValue("projectileAmount", &ProjectileArgs::projectileAmount),
};

inline constexpr std::tuple kWeaponStanceSettings{
    ComponentValue("weaponUpgradeStanceRotation", &WeaponTuning::weaponUpgradeStanceRotation,
                   &WeaponRoot::weaponUpgradeStanceRotation),
    ComponentValue("weaponUpgradeStanceOffset", &WeaponTuning::weaponUpgradeStanceOffset,
                   &WeaponRoot::weaponUpgradeStanceOffset),
};

// The source of each row is the nested CameraShakeTuning record, so the table goes with a weapon's
// cameraShake member and not with the whole WeaponTuning.
inline constexpr std::tuple kCameraShakeSettings{
    ComponentValue("amplitude", &CameraShakeTuning::amplitude, &rs::CameraShakeSource::amplitude),
    ComponentValue("rotationDegrees", &CameraShakeTuning::rotationDegrees, &rs::CameraShakeSource::rotationDegrees),
    ComponentValue("frequency", &CameraShakeTuning::frequency, &rs::CameraShakeSource::frequency),
    ComponentValue("duration", &CameraShakeTuning::duration, &rs::CameraShakeSource::duration),
};

}  // namespace game
