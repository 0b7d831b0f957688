/*
 * Each table is a compile-time tuple whose rows tie a JSON key to a tuning field and, where one
 * applies, its allowed range. ReadTuning uses the tables to fill the tuning records, and
 * ApplyTuning uses them when a factory sets up a behaviour. A PlacedValue row also names the
 * placement's field and the behaviour's; a TuningValue row names neither, so its value acts
 * through what the factories and models build.
 */
#pragma once
// The prop templates' tuning records (docs/content-format.md): each prop's values as
// props.json writes them, which of them a level placement may set, and where each lands on the
// prop. (A door's openOn and closeOn belong to placements only: they name the level's stages.)
#include <tuple>

#include "game/content/reading/ease_names.h"
#include "game/content/tables/tuning_table.h"
#include "game/world/props/destructible_box.h"
#include "game/world/props/door.h"
#include "game/world/props/explosive_barrel.h"
#include "game/world/props/prop_tuning.h"
#include "game/world/props/wood_logs.h"

namespace game {

// Above excludes its bound and AtLeast includes it: a blast may do 0 damage but must have some
// radius. The barrel's radius and height cannot be placed, since one model built from them is
// shared by every barrel.
inline constexpr std::tuple kBarrelTuningTable{
    PlacedValue("maxHealth", &BarrelTuning::maxHealth, &PlacementValues::maxHealth, &ExplosiveBarrel::maxHealth,
                Above(0).AtMost(1e6)),
    PlacedValue("damageOnExplosion", &BarrelTuning::damageOnExplosion, &PlacementValues::damageOnExplosion,
                &ExplosiveBarrel::damageOnExplosion, AtLeast(0).AtMost(1e6)),
    PlacedValue("damageRadius", &BarrelTuning::damageRadius, &PlacementValues::damageRadius,
                &ExplosiveBarrel::damageRadius, Above(0).AtMost(1000)),
    PlacedValue("damageFallOffScale", &BarrelTuning::damageFallOffScale, &PlacementValues::damageFallOffScale,
                &ExplosiveBarrel::damageFallOffScale, AtLeast(0).AtMost(100)),
    TuningValue("radius", &BarrelTuning::radius, Above(0).AtMost(100)),
    TuningValue("height", &BarrelTuning::height, Above(0).AtMost(100)),
    TuningValue<Rgb>("bodyColor", &BarrelTuning::bodyColor),
    TuningValue<Rgb>("bandColor", &BarrelTuning::bandColor),
    TuningValue("blastCount", &BarrelTuning::blastCount, Above(0).AtMost(10000)),
};

// The size also decides the boards' thickness and their colliders, and boardMass counts per board:
// 2 makes a crate's twelve boards weigh 24.
inline constexpr std::tuple kBoxTuningTable{
    PlacedValue("maxHealth", &BoxTuning::maxHealth, &PlacementValues::maxHealth, &DestructibleBox::maxHealth,
                Above(0).AtMost(1e6)),
    TuningValue("size", &BoxTuning::size, Above(0).AtMost(100)),
    TuningValue("boardMass", &BoxTuning::boardMass, Above(0).AtMost(1e6)),
    TuningValue<Rgb>("woodColor", &BoxTuning::woodColor),
    TuningValue<Rgb>("frameColor", &BoxTuning::frameColor),
};

// logRadius drives more than the logs: the rack's depth and height, the row spacing and the pusher
// are all worked out from it. logMass is for each of the six logs.
inline constexpr std::tuple kLogPileTuningTable{
    PlacedValue("maxHealth", &LogPileTuning::maxHealth, &PlacementValues::maxHealth, &WoodLogs::maxHealth,
                Above(0).AtMost(1e6)),
    TuningValue("width", &LogPileTuning::width, Above(0).AtMost(100)),
    TuningValue("logRadius", &LogPileTuning::logRadius, Above(0).AtMost(100)),
    TuningValue("logMass", &LogPileTuning::logMass, Above(0).AtMost(1e6)),
    TuningValue<Rgb>("barkColor", &LogPileTuning::barkColor),
    TuningValue<Rgb>("cutColor", &LogPileTuning::cutColor),
    TuningValue<Rgb>("frameColor", &LogPileTuning::frameColor),
};

// animDuration must be above zero and at most 60 seconds. ease is an enum, so its row has no
// range.
inline constexpr std::tuple kDoorTuningTable{
    PlacedValue("animDuration", &DoorTuning::animDuration, &PlacementValues::animDuration, &Door::animDuration,
                Above(0).AtMost(60)),
    PlacedValue("ease", &DoorTuning::ease, &PlacementValues::ease, &Door::ease),
    TuningValue("width", &DoorTuning::width, Above(0).AtMost(100)),
    TuningValue("height", &DoorTuning::height, Above(0).AtMost(100)),
    TuningValue<Rgb>("leafColor", &DoorTuning::leafColor),
    TuningValue<Rgb>("frameColor", &DoorTuning::frameColor),
};

// The size is the killer box's collider.
inline constexpr std::tuple kKillerTuningTable{
    PlacedValue("size", &KillerTuning::size, &PlacementValues::size, nullptr, Above(0).AtMost(100)),
};

}  // namespace game
