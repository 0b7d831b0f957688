/*
 * Loads the stage pauses in two layers, shipped values first and the installed file over them,
 * with one reader serving both.
 */
#include "game/flow/stages/stage_tuning.h"

#include "game/content/reading/content_path.h"
#include "game/content/reading/content_reader.h"
#include "game/content/reading/shipped_content.h"
#include "game/content/tables/tuning_table.h"

namespace game {

namespace {

// Built from the same rows that declare the struct's members, so a new row becomes both a field
// and a value read.
constexpr auto kStageTuningTable = GAME_TUNING_TABLE(StageTuning, GAME_STAGE_TUNING);

void ReadStages(ContentFile& content, StageTuning& tuning) { ReadTuning(content.Root(), kStageTuningTable, tuning); }

}  // namespace

const StageTuning& StageTuning::Shipped() { return ShippedRecord<StageTuning, ReadStages>(kFile); }

StageTuning StageTuning::Load(const std::filesystem::path& file) {
  return ReadOverShipped(Shipped(), file, ReadStages);
}

StageTuning StageTuning::Load() { return Load(ContentPath(kFile)); }

}  // namespace game
