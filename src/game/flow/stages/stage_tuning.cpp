#include "game/flow/stages/stage_tuning.h"

#include <tuple>

#include "game/content/reading/content_path.h"
#include "game/content/reading/content_reader.h"
#include "game/content/reading/shipped_content.h"
#include "game/content/tables/tuning_table.h"

namespace game {

namespace {

constexpr std::tuple kStageTuningTable{
    TuningValue("enemiesStartAfterSeconds", &StageTuning::enemiesStartAfterSeconds, Between(0, 60)),
    TuningValue("collectPauseSeconds", &StageTuning::collectPauseSeconds, Between(0, 60)),
    TuningValue("evolveAnimationPauseSeconds", &StageTuning::evolveAnimationPauseSeconds, Between(0, 60)),
};

void ReadStages(ContentFile& content, StageTuning& tuning) { ReadTuning(content.Root(), kStageTuningTable, tuning); }

}  // namespace

const StageTuning& StageTuning::Shipped() { return ShippedRecord<StageTuning, ReadStages>(kFile); }

StageTuning StageTuning::Load(const std::filesystem::path& file) {
  return ReadOverShipped(Shipped(), file, ReadStages);
}

StageTuning StageTuning::Load() { return Load(ContentPath(kFile)); }

}  // namespace game
