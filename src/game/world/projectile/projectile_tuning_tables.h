#pragma once
// The projectile templates' tuning records (docs/content-format.md): a bullet's and the
// rocket's values as projectiles.json writes them and, for those that live on the projectile,
// where each lands; the rest shape the template's model and effects.
#include <tuple>

#include "game/content/tables/tuning_table.h"
#include "game/world/projectile/projectile.h"
#include "game/world/projectile/projectile_tuning.h"
#include "game/world/projectile/rocket_projectile.h"

namespace game {

inline constexpr std::tuple kBulletTuningTable{
    ComponentValue("tracerLength", &BulletTuning::tracerLength, &Projectile::tracerLength, Between(0, 100)),
    TuningValue("tracerWidth", &BulletTuning::tracerWidth, Between(0, 10)),
    TuningValue<Rgb>("color", &BulletTuning::color),
    TuningValue("sparkCount", &BulletTuning::sparkCount, Between(0, 1000)),
    TuningValue("sparkSpeed", &BulletTuning::sparkSpeed, Between(0, 1000)),
    TuningValue("sparkSize", &BulletTuning::sparkSize, Between(0, 10)),
};

inline constexpr std::tuple kRocketTuningTable{
    ComponentValue("movementAmplitude", &RocketTuning::movementAmplitude, &RocketProjectile::movementAmplitude,
                   Between(-100, 100)),
    ComponentValue("damageFallOffScale", &RocketTuning::damageFallOffScale, &RocketProjectile::damageFallOffScale,
                   Between(0, 100)),
    TuningValue("bodyLength", &RocketTuning::bodyLength, Above(0).AtMost(100)),
    TuningValue("bodyRadius", &RocketTuning::bodyRadius, Above(0).AtMost(10)),
    TuningValue<Rgb>("bodyColor", &RocketTuning::bodyColor),
    TuningValue("smokeRate", &RocketTuning::smokeRate, Between(0, 10000)),
    TuningValue("explosionCount", &RocketTuning::explosionCount, Between(0, 10000)),
    TuningValue("explosionSpeed", &RocketTuning::explosionSpeed, Between(0, 1000)),
    TuningValue("decalCount", &RocketTuning::decalCount, Between(0, 100)),
    TuningValue("decalSize", &RocketTuning::decalSize, Between(0, 100)),
};

}  // namespace game
