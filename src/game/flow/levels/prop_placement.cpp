/*
 * Puts a level file's per-instance values onto a prop that has already been built. The prop's
 * components decide which values apply: most go through the tuning table of their component, while
 * health, collider size and door cues need extra steps here. Door cues become subscriptions to
 * stage events, so the stages must exist, in level file order, before the props are placed.
 */
#include "game/flow/levels/prop_placement.h"

#include "game/flow/stages/basic_stage_root.h"
#include "game/world/props/killer_collider.h"
#include "game/world/props/prop_tuning_tables.h"
#include "platform/core/scene_object.h"
#include "platform/log/log.h"
#include "platform/physics/box_collider.h"

namespace game {

namespace {

const char* EventName(StageEventKind kind) {
  switch (kind) {
    case StageEventKind::OnStageActive:
      return "OnStageActive";
    case StageEventKind::OnStartingMovementSequenceComplete:
      return "OnStartingMovementSequenceComplete";
    case StageEventKind::OnStageDisable:
      return "OnStageDisable";
  }
  return "?";
}

// OnStageActive is also the fallback, since a reference has to be returned for whatever value
// comes in.
rs::Event<>& StageEvent(BasicStageRoot& stage, StageEventKind kind) {
  switch (kind) {
    case StageEventKind::OnStartingMovementSequenceComplete:
      return stage.OnStartingMovementSequenceComplete;
    case StageEventKind::OnStageDisable:
      return stage.OnStageDisable;
    case StageEventKind::OnStageActive:
      break;
  }
  return stage.OnStageActive;
}

// A cue of stage 1 with OnStageDisable subscribes the action to that event of stages[1]. An index
// out of range, an empty reference and a stage of another type all end as null after the cast, and
// so share one error and leave the door unhooked.
void Hook(Door& door, const StageEventRef& cue, void (Door::*action)(), std::span<const rs::Ref<BaseStage>> stages) {
  BaseStage* stage = cue.stage >= 0 && static_cast<size_t>(cue.stage) < stages.size()
                         ? stages[static_cast<size_t>(cue.stage)].Get()
                         : nullptr;
  auto* fighting = dynamic_cast<BasicStageRoot*>(stage);
  if (!fighting) {
    rs::log::Error("Door \"{}\": stage {} has no {} event", door.Object().Name(), cue.stage, EventName(cue.event));
    return;
  }
  StageEvent(*fighting, cue.event).Subscribe(&door, action);
}

}  // namespace

void ApplyPropPlacement(rs::SceneObject& prop, const PlacementValues& values,
                        std::span<const rs::Ref<BaseStage>> stages) {
  if (auto* barrel = prop.GetComponent<ExplosiveBarrel>()) ApplyPlacement(kBarrelTuningTable, values, *barrel);
  if (auto* box = prop.GetComponent<DestructibleBox>()) ApplyPlacement(kBoxTuningTable, values, *box);
  if (auto* pile = prop.GetComponent<WoodLogs>()) ApplyPlacement(kLogPileTuningTable, values, *pile);
  // Has to follow the table calls above, as it copies maxHealth in the state they leave it.
  if (auto* destructible = prop.GetComponent<DestructibleObject>(); destructible && values.maxHealth) {
    // The full health too, so the value holds whether or not the prop has been created yet.
    destructible->currentHealth = destructible->maxHealth;
  }
  // The size belongs to the box collider beside the KillerCollider, so both components must be
  // present for it to apply.
  if (prop.GetComponent<KillerCollider>() && values.size) {
    if (auto* box = prop.GetComponent<rs::physics::BoxCollider>()) box->SetSize(*values.size);
  }
  if (auto* door = prop.GetComponent<Door>()) {
    ApplyPlacement(kDoorTuningTable, values, *door);
    if (values.openOn) Hook(*door, *values.openOn, &Door::Open, stages);
    if (values.closeOn) Hook(*door, *values.closeOn, &Door::Close, stages);
  }
}

}  // namespace game
