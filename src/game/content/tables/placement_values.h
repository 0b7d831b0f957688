#pragma once
// The values a level's placement may give the template it places, read with the level file and
// applied through the templates' tuning tables.
#include <glm/glm.hpp>

#include <optional>

#include "platform/tween/ease.h"

namespace game {

// The stage events a door can listen to.
enum class StageEventKind { OnStageActive, OnStartingMovementSequenceComplete, OnStageDisable };

struct StageEventRef {
  int stage = 0;  // index into LevelDescription::stages
  StageEventKind event = StageEventKind::OnStageActive;
};

// Values a placement may set on its template; unset ones keep the template's defaults. Which
// ones a template reads is listed in docs/content-format.md; the loader warns about others.
struct PlacementValues {
  std::optional<float> maxHealth;  // whole numbers for enemies, chests and safes
  std::optional<float> moveSpeed;
  std::optional<float> pinResistance;
  std::optional<int> dropMoneyCount;
  std::optional<bool> canFall;
  std::optional<bool> canWalkDuringHit;
  std::optional<bool> kinematicDying;
  std::optional<glm::vec3> priorityMovementPoint;
  std::optional<int> moneyCountPerDamage;
  std::optional<int> onDieMoneyCount;
  std::optional<float> damageOnExplosion;
  std::optional<float> damageRadius;
  std::optional<float> damageFallOffScale;
  std::optional<glm::vec3> size;  // a killer collider's box extents
  std::optional<float> animDuration;
  std::optional<rs::tween::Ease> ease;  // a door's swing
  std::optional<StageEventRef> openOn;
  std::optional<StageEventRef> closeOn;
};

}  // namespace game
