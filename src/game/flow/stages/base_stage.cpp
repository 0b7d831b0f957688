/*
 * Records a stage's progress in flags; the success hook runs before the event goes out, so
 * listeners find the flag already set.
 */
#include "game/flow/stages/base_stage.h"

namespace game {

void BaseStage::InvokeStageSuccess() {
  OnStageSucceed();
  OnStageSucceedEvent.Raise(this);
}

void BaseStage::StageActivated() { hasStageActivated = true; }
void BaseStage::StageDisabled() { hasStageActivated = false; }
void BaseStage::OnStageFailed() { hasStageFailed = true; }
void BaseStage::OnStageSucceed() { hasStageSucceed = true; }

}  // namespace game
