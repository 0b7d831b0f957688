#pragma once
// The prop templates' tuning tables (docs/content-format.md), made from the lists in
// prop_tuning.h; apart from the records because a row that also goes onto the prop names its
// member. (A door's openOn and closeOn belong to placements only: they name the level's stages.)
#include "game/content/reading/ease_names.h"
#include "game/content/tables/tuning_table.h"
#include "game/world/props/destructible_box.h"
#include "game/world/props/door.h"
#include "game/world/props/explosive_barrel.h"
#include "game/world/props/prop_tuning.h"
#include "game/world/props/wood_logs.h"

namespace game {

inline constexpr auto kBarrelTuningTable = GAME_TUNING_TABLE(BarrelTuning, GAME_BARREL_TUNING);
inline constexpr auto kBoxTuningTable = GAME_TUNING_TABLE(BoxTuning, GAME_BOX_TUNING);
inline constexpr auto kLogPileTuningTable = GAME_TUNING_TABLE(LogPileTuning, GAME_LOG_PILE_TUNING);
inline constexpr auto kDoorTuningTable = GAME_TUNING_TABLE(DoorTuning, GAME_DOOR_TUNING);
inline constexpr auto kKillerTuningTable = GAME_TUNING_TABLE(KillerTuning, GAME_KILLER_TUNING);

}  // namespace game
