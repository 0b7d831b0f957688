/*
 * Registers a builder for each enemy kind and money box under the name levels use, and applies a
 * placement's own values to a target once it is built. The templates carry the tuning of their
 * kind; ApplyPlacementValues then overwrites only what the placement sets, so it has to run after
 * the build.
 */
#include "game/target/target_templates.h"

#include <cmath>
#include <memory>

#include "game/shared/content_path.h"
#include "game/target/enemy.h"
#include "game/target/enemy_settings.h"
#include "game/target/enemy_template.h"
#include "game/target/money_box.h"
#include "game/target/money_box_templates.h"
#include "platform/core/template_registry.h"
#include "platform/core/world.h"

namespace game {

namespace {

template <typename Template>
void Register(rs::TemplateRegistry& registry, const char* name, std::shared_ptr<Template> factory) {
  // The lambda holds its own shared_ptr, so the template lives as long as the registered builder
  // does.
  registry.Register(name, [factory](rs::World& world, rs::Transform* parent) -> rs::SceneObject& {
    return factory->Build(world, parent);
  });
}

// Rounds to the nearest whole number, halves away from zero: 2.4 gives 2 and 2.5 gives 3. Current
// health moves along with the maximum, so the target starts full; with no override both keep the
// template's values.
void SetHealth(BaseEntity& entity, const std::optional<float>& maxHealth) {
  if (!maxHealth) return;
  entity.maxHealth = static_cast<int>(std::lround(*maxHealth));
  entity.currentHealth = entity.maxHealth;
}

}  // namespace

void RegisterTargetTemplates(rs::TemplateRegistry& registry) {
  RegisterTargetTemplates(registry, ReadTargetTuning(ContentPath("templates/targets.json")));
}

void RegisterTargetTemplates(rs::TemplateRegistry& registry, const TargetTuning& tuning) {
  Register(registry, "Enemy", std::make_shared<EnemyTemplate>("Enemy", tuning.enemy));
  Register(registry, "EnemyHelmet", std::make_shared<EnemyTemplate>("EnemyHelmet", tuning.enemyHelmet));
  Register(registry, "EnemyHeavy", std::make_shared<EnemyTemplate>("EnemyHeavy", tuning.enemyHeavy));
  using Kind = MoneyBoxTemplate::Kind;
  Register(registry, "Chest", std::make_shared<MoneyBoxTemplate>(Kind::Chest, tuning.chest));
  Register(registry, "Safe", std::make_shared<MoneyBoxTemplate>(Kind::Safe, tuning.safe));
}

void ApplyPlacementValues(rs::SceneObject& target, const PlacementValues& values) {
  // A target with neither component is left unchanged.
  if (Enemy* enemy = target.GetComponent<Enemy>()) {
    SetHealth(*enemy, values.maxHealth);
    ForEachEnemySetting([&](const auto& setting) {
      // Each row pairs a placement member with an enemy member through member pointers. An empty
      // optional keeps the kind's value, while a set false or 0 does override it.
      if (const auto& value = values.*setting.placement) enemy->*setting.enemy = *value;
    });
    if (values.priorityMovementPoint) {
      // Beside the enemy, not under it: the point stays put while the enemy walks.
      rs::SceneObject& point =
          target.GetWorld().CreateObject(target.Name() + "PriorityPoint", target.GetTransform().Parent());
      // Set after the point has its parent, as a position in the world rather than an offset from
      // the enemy.
      point.GetTransform().SetPosition(*values.priorityMovementPoint);
      enemy->priorityMovementPoint = rs::TransformRef(&point.GetTransform());
    }
  } else if (MoneyBox* box = target.GetComponent<MoneyBox>()) {
    SetHealth(*box, values.maxHealth);
    if (values.moneyCountPerDamage) box->moneyCountPerDamage = *values.moneyCountPerDamage;
    if (values.onDieMoneyCount) box->onDieMoneyCount = *values.onDieMoneyCount;
  }
}

}  // namespace game
