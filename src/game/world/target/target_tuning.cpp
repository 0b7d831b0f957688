#include "game/world/target/target_tuning.h"

#include "game/content/reading/content_reader.h"
#include "game/content/reading/shipped_content.h"
#include "game/world/target/target_settings.h"

namespace game {

namespace {

void ReadTargets(ContentFile& content, TargetTuning& t) {
  ContentObject& root = content.Root();
  ReadSettings(root.Object("Enemy"), kEnemySettings, t.enemy);
  ReadSettings(root.Object("EnemyHelmet"), kEnemySettings, t.enemyHelmet);
  ReadSettings(root.Object("EnemyHeavy"), kEnemySettings, t.enemyHeavy);
  ReadSettings(root.Object("Chest"), kMoneyBoxSettings, t.chest);
  ReadSettings(root.Object("Safe"), kMoneyBoxSettings, t.safe);
}

}  // namespace

const TargetTuning& ShippedTargetTuning() { return ShippedRecord<TargetTuning, ReadTargets>(kTargetTuningFile); }

TargetTuning ReadTargetTuning(const std::filesystem::path& file) {
  return ReadOverShipped(ShippedTargetTuning(), file, ReadTargets);
}

}  // namespace game
