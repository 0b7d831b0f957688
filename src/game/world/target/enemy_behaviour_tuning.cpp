#include "game/world/target/enemy_behaviour_tuning.h"

#include "game/content/reading/content_reader.h"
#include "game/content/reading/shipped_content.h"
#include "game/content/tables/tuning_table.h"

namespace game {

namespace {

constexpr auto kEnemyBehaviourTuningTable = GAME_TUNING_TABLE(EnemyBehaviourTuning, GAME_ENEMY_BEHAVIOUR_TUNING);

void ReadEnemyBehaviour(ContentFile& content, EnemyBehaviourTuning& tuning) {
  ReadTuning(content.Root(), kEnemyBehaviourTuningTable, tuning);
}

}  // namespace

const EnemyBehaviourTuning& EnemyBehaviourTuning::Shipped() {
  return ShippedRecord<EnemyBehaviourTuning, ReadEnemyBehaviour>(kFile);
}

EnemyBehaviourTuning EnemyBehaviourTuning::Load(const std::filesystem::path& file) {
  return ReadOverShipped(Shipped(), file, ReadEnemyBehaviour);
}

}  // namespace game
