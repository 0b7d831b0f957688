#pragma once
// A stage's pauses, read from content/templates/stages.json: how long a fight waits after its
// opening moves before its enemies set off, how long after its last death before the money
// flies to the counter, and how long an evolve stage leaves the evolve animation to play.
// Anything missing or faulty in the installed file keeps the shipped file's value, and the fault
// is logged with the file and its JSON path.
#include <filesystem>

#include "game/content/tables/tuning_table.h"

namespace game {

// A row a value (see game/content/tables/tuning_table.h).
#define GAME_STAGE_TUNING(ROW)                                                 \
  /* game seconds */                                                           \
  ROW(float, enemiesStartAfterSeconds, 0.0f, Tuned(Between(0, 60)))            \
  /* Real seconds, so they pass at normal speed during a slow motion; the last \
     after the weapon change. */                                               \
  ROW(float, collectPauseSeconds, 0.0f, Tuned(Between(0, 60)))                 \
  ROW(float, evolveAnimationPauseSeconds, 0.0f, Tuned(Between(0, 60)))

struct StageTuning {
  GAME_STAGE_TUNING(GAME_TUNING_MEMBER)
  static constexpr const char* kFile = "templates/stages.json";

  // The shipped file's values.
  static const StageTuning& Shipped();
  // The installed `file` read over the shipped values.
  static StageTuning Load(const std::filesystem::path& file);
  // The installed file of the content folder.
  static StageTuning Load();
};

}  // namespace game
