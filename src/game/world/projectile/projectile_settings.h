#pragma once
// The projectile templates' settings records (docs/content-format.md): a bullet's and the
// rocket's values as projectiles.json writes them and, for those that live on the projectile,
// where each lands; the rest shape the template's model and effects.
#include <tuple>

#include "game/content/tables/setting_table.h"
#include "game/world/projectile/projectile.h"
#include "game/world/projectile/projectile_tuning.h"
#include "game/world/projectile/rocket_projectile.h"

namespace game {

inline constexpr std::tuple kBulletSettings{
    ComponentValue("tracerLength", &BulletTuning::tracerLength, &Projectile::tracerLength),
    TuningValue("tracerWidth", &BulletTuning::tracerWidth),
    TuningValue<Rgb>("color", &BulletTuning::color),
    TuningValue("sparkCount", &BulletTuning::sparkCount),
    TuningValue("sparkSpeed", &BulletTuning::sparkSpeed),
    TuningValue("sparkSize", &BulletTuning::sparkSize),
};

inline constexpr std::tuple kRocketSettings{
    ComponentValue("movementAmplitude", &RocketTuning::movementAmplitude, &RocketProjectile::movementAmplitude),
    ComponentValue("damageFallOffScale", &RocketTuning::damageFallOffScale, &RocketProjectile::damageFallOffScale),
    TuningValue("bodyLength", &RocketTuning::bodyLength),
    TuningValue("bodyRadius", &RocketTuning::bodyRadius),
    TuningValue<Rgb>("bodyColor", &RocketTuning::bodyColor),
    TuningValue("smokeRate", &RocketTuning::smokeRate),
    TuningValue("explosionCount", &RocketTuning::explosionCount),
    TuningValue("explosionSpeed", &RocketTuning::explosionSpeed),
    TuningValue("decalCount", &RocketTuning::decalCount),
    TuningValue("decalSize", &RocketTuning::decalSize),
};

}  // namespace game
