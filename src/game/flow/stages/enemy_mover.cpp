/*
 * Passes a shared target to a group and turns its members' separate death events into one event
 * for the whole group.
 */
#include "game/flow/stages/enemy_mover.h"

#include "game/world/target/base_entity.h"
#include "platform/log/check.h"

namespace game {

std::vector<BaseEntity*> EnemyMover::entities() const {
  std::vector<BaseEntity*> list;
  list.reserve(entitiesToMove.size());
  for (const auto& entity : entitiesToMove)
    if (BaseEntity* e = entity.Get()) list.push_back(e);
  return list;
}

void EnemyMover::StartMove(rs::Transform* target) {
  for (const auto& entity : entitiesToMove)
    if (BaseEntity* e = entity.Get()) e->MoveTo(target);
}

// Subscriptions are made once, here, so entitiesToMove must be filled before this runs: an entity
// added later would raise the total without its death being counted.
void EnemyMover::OnCreate() {
  for (size_t i = 0; i < entitiesToMove.size(); ++i) {
    BaseEntity* e = entitiesToMove[i].Get();
    RS_CHECK(e, "Enemy group \"{}\": entity {} is missing", Object().Name(), i);
    if (e) e->OnDead.Subscribe(this, &EnemyMover::OnEntityDead);
  }
}

void EnemyMover::OnDestroy() {
  for (const auto& entity : entitiesToMove)
    if (BaseEntity* e = entity.Get()) e->OnDead.Unsubscribe(this, &EnemyMover::OnEntityDead);
}

void EnemyMover::OnEntityDead(BaseEntity*) {
  ++_deadEnemyCount;
  // Three listed entities need three deaths: the total is the list's size, destroyed entries
  // included.
  if (allUnitsAreDead()) OnAllEnemiesDead.Raise();
}

}  // namespace game
