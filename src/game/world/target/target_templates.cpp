/*
 * Binds template names to factories in the registry and writes placement values onto spawned
 * targets. Registration loads or receives the tuning and hands each factory its own kind's part,
 * and a spawn by name then goes to that factory's Build. ApplyPlacementValues comes after the
 * spawn: it looks for an Enemy, then for a MoneyBox, and applies the matching table; an object
 * with neither is left unchanged.
 */
#include "game/world/target/target_templates.h"

#include <memory>

#include "game/content/reading/content_path.h"
#include "game/world/target/enemy.h"
#include "game/world/target/enemy_template.h"
#include "game/world/target/money_box.h"
#include "game/world/target/money_box_templates.h"
#include "game/world/target/target_tuning_tables.h"
#include "platform/core/template_registry.h"
#include "platform/core/world.h"

namespace game {

namespace {

template <typename Template>
void Register(rs::TemplateRegistry& registry, const char* name, std::shared_ptr<Template> factory) {
  // The lambda owns a share of the factory, so the factory lives as long as the callback does, and
  // repeated spawns of one name reach the same instance with whatever it keeps between builds.
  registry.Register(name, [factory](rs::World& world, rs::Transform* parent) -> rs::SceneObject& {
    return factory->Build(world, parent);
  });
}

// A placed health is the target's full health, whether or not it has been created yet.
template <typename Table, typename Target>
void ApplyTargetPlacement(const Table& table, const PlacementValues& values, Target& target) {
  // This may write maxHealth, so it has to precede the refill: a placed 250 gives 250 of 250,
  // while the reverse order would refill to the old maximum.
  ApplyPlacement(table, values, target);
  if (values.maxHealth) target.currentHealth = target.maxHealth;
}

}  // namespace

void RegisterTargetTemplates(rs::TemplateRegistry& registry) {
  RegisterTargetTemplates(registry, ReadTargetTuning(ContentPath(kTargetTuningFile)),
                          EnemyBehaviourTuning::Load(ContentPath(EnemyBehaviourTuning::kFile)));
}

void RegisterTargetTemplates(rs::TemplateRegistry& registry, const TargetTuning& tuning,
                             const EnemyBehaviourTuning& behaviour) {
  Register(registry, "Enemy", std::make_shared<EnemyTemplate>("Enemy", tuning.enemy, behaviour));
  Register(registry, "EnemyHelmet", std::make_shared<EnemyTemplate>("EnemyHelmet", tuning.enemyHelmet, behaviour));
  Register(registry, "EnemyHeavy", std::make_shared<EnemyTemplate>("EnemyHeavy", tuning.enemyHeavy, behaviour));
  using Kind = MoneyBoxTemplate::Kind;
  Register(registry, "Chest", std::make_shared<MoneyBoxTemplate>(Kind::Chest, tuning.chest));
  Register(registry, "Safe", std::make_shared<MoneyBoxTemplate>(Kind::Safe, tuning.safe));
}

void ApplyPlacementValues(rs::SceneObject& target, const PlacementValues& values) {
  if (Enemy* enemy = target.GetComponent<Enemy>()) {
    ApplyTargetPlacement(kEnemyTuningTable, values, *enemy);
    if (values.priorityMovementPoint) {
      // Beside the enemy, not under it: the point stays put while the enemy walks.
      rs::SceneObject& point =
          target.GetWorld().CreateObject(target.Name() + "PriorityPoint", target.GetTransform().Parent());
      // Set in world space, so the parent's own offset does not shift the point.
      point.GetTransform().SetPosition(*values.priorityMovementPoint);
      enemy->priorityMovementPoint = rs::TransformRef(&point.GetTransform());
    }
  } else if (MoneyBox* box = target.GetComponent<MoneyBox>()) {
    ApplyTargetPlacement(kMoneyBoxTuningTable, values, *box);
  }
}

}  // namespace game
