#pragma once
// The tuning tables of content/templates/upgrade_screen.json, one per object of the file: the
// reader goes through them, and so does the test that walks every row to the widget it moves.
// Sizes may be 0 (a widget left out of sight) but never negative; a scale is above 0, or its
// widget would vanish, and so are a pulse's seconds, or the endless pulse would end at once; a
// wait or a tween's seconds may be 0 (at once).
#include <tuple>

#include "game/content/tables/tuning_table.h"
#include "game/upgrade/screen/upgrade_screen_tuning.h"

namespace game {

inline constexpr auto kUpgradeScreenTuningTable = GAME_TUNING_TABLE(UpgradeScreenTuning, GAME_UPGRADE_SCREEN_TUNING);
inline constexpr auto kUpgradeSlotTuningTable = GAME_TUNING_TABLE(UpgradeSlotTuning, GAME_UPGRADE_SLOT_TUNING);
inline constexpr auto kProgressBubbleTuningTable = GAME_TUNING_TABLE(ProgressBubbleTuning, GAME_PROGRESS_BUBBLE_TUNING);
inline constexpr auto kModeSwitchTuningTable = GAME_TUNING_TABLE(ModeSwitchTuning, GAME_MODE_SWITCH_TUNING);
inline constexpr auto kHapticSwitchTuningTable = GAME_TUNING_TABLE(HapticSwitchTuning, GAME_HAPTIC_SWITCH_TUNING);
inline constexpr auto kEvolveSlotTuningTable = GAME_TUNING_TABLE(EvolveSlotTuning, GAME_EVOLVE_SLOT_TUNING);
inline constexpr auto kUpgradeHintTuningTable = GAME_TUNING_TABLE(UpgradeHintTuning, GAME_UPGRADE_HINT_TUNING);
inline constexpr auto kEvolveCanvasTuningTable = GAME_TUNING_TABLE(EvolveCanvasTuning, GAME_EVOLVE_CANVAS_TUNING);

}  // namespace game
