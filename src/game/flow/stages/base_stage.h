#pragma once
// The base of a level's stages: success and failure events and the three flags the level root
// and the stage itself read.
#include "platform/core/event.h"
#include "platform/core/scene_object.h"

namespace game {

class BaseStage : public rs::Component {
 public:
  rs::Event<BaseStage*> OnStageSucceedEvent;
  rs::Event<BaseStage*> OnStageFailedEvent;
  bool hasStageActivated = false;
  bool hasStageFailed = false;
  bool hasStageSucceed = false;

  void InvokeStageSuccess();

  virtual void StageActivated();
  virtual void StageDisabled();

 protected:
  virtual void OnStageFailed();
  virtual void OnStageSucceed();
};

}  // namespace game
