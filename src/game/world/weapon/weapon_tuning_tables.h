#pragma once
// The weapon templates' tuning tables (docs/content-format.md): a weapon's values as
// weapons.json writes them. The weapon keeps its records whole; the camera shake's values go
// onto the runtime's shake source.
#include "game/content/config/weapon_stat_ranges.h"
#include "game/content/reading/enum_names.h"
#include "game/content/tables/tuning_table.h"
#include "game/world/weapon/weapon_tuning.h"
#include "platform/render/camera_shake_source.h"

namespace game {

inline constexpr auto kWeaponStatsTuningTable = GAME_TUNING_TABLE(WeaponStats, GAME_WEAPON_STATS_TUNING);

inline constexpr auto kProjectileArgsTuningTable = GAME_TUNING_TABLE(ProjectileArgs, GAME_PROJECTILE_ARGS_TUNING);

inline constexpr auto kWeaponStanceTuningTable = GAME_TUNING_TABLE(WeaponStanceTuning, GAME_WEAPON_STANCE_TUNING);

inline constexpr auto kCameraShakeTuningTable = GAME_TUNING_TABLE(CameraShakeTuning, GAME_CAMERA_SHAKE_TUNING);

}  // namespace game
