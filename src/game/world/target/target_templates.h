#pragma once
// The target templates a level places in its stages' enemy groups:
//   "Enemy"        a plain thug in red
//   "EnemyHelmet"  a soldier in olive whose helmet takes the first head shot
//   "EnemyHeavy"   a big, slow, tough brute in purple
//   "Chest"        a wooden chest of coins
//   "Safe"         a steel safe full of banknotes
// Their numbers come from content/templates/targets.json.
#include "game/content/tables/placement_values.h"
#include "game/world/target/enemy_behaviour_tuning.h"
#include "game/world/target/target_tuning.h"

namespace rs {
class SceneObject;
class TemplateRegistry;
}  // namespace rs

namespace game {

void RegisterTargetTemplates(rs::TemplateRegistry& registry);
void RegisterTargetTemplates(rs::TemplateRegistry& registry, const TargetTuning& tuning,
                             const EnemyBehaviourTuning& behaviour = EnemyBehaviourTuning::Shipped());

// Sets a placement's own values on a spawned target, before play: the Placed rows of its tuning
// table (target_tuning.h), and an enemy's priorityMovementPoint (made a marker object beside the
// enemy, under the same parent). A new maxHealth also refills currentHealth. Values a target
// does not read are left alone.
void ApplyPlacementValues(rs::SceneObject& target, const PlacementValues& values);

}  // namespace game
