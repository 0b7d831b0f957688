/*
 * Drives a level from the start signal to its final outcome, one stage at a time. Only the stage
 * at currentStageIndex is subscribed to, and its success or failure decides what follows: the next
 * stage, the failure signal or the won level's ending. That ending is a chain of callbacks, advert
 * then forced upgrade, and the level counts as won only when the chain finishes. Injection has to
 * come before creation, which already uses the resolved references.
 */
#include "game/flow/levels/level_root.h"

#include <string>

#include "game/content/keys/level_id.h"
#include "game/content/progress/game_data.h"
#include "game/content/signals/game_signals.h"
#include "game/flow/stages/base_stage.h"
#include "game/upgrade/forced/level_end_force_upgrade_manager.h"
#include "game/world/movement/player_position_controller.h"
#include "platform/di/container.h"
#include "platform/log/check.h"
#include "platform/publisher/ad_manager.h"
#include "platform/publisher/analytics.h"

namespace game {

// Gives null for an index outside the list as well as for an empty reference, so callers need just
// one check.
BaseStage* LevelRoot::GetStage(int index) const {
  return index >= 0 && index < stageCount() ? stages[static_cast<size_t>(index)].Get() : nullptr;
}

void LevelRoot::Inject(rs::di::Resolver& resolver) {
  _playerPositionController = resolver.Resolve<PlayerPositionController>();
  _levelEndForceUpgradeManager = resolver.Resolve<LevelEndForceUpgradeManager>();
  _gameData = resolver.Resolve<GameData>();
  _gameSignals = resolver.ResolveRef<GameSignals>();
}

void LevelRoot::OnCreate() {
  if (GameSignals* signals = _gameSignals.Get()) signals->StartLevel.Subscribe(this, &LevelRoot::StartLevel);
  PlacePlayer();
}

void LevelRoot::OnDestroy() {
  if (GameSignals* signals = _gameSignals.Get()) signals->StartLevel.Unsubscribe(this, &LevelRoot::StartLevel);
  // The index still names the last stage entered, the one that may hold subscriptions to this
  // object.
  if (BaseStage* stage = GetStage(currentStageIndex)) UnsubscribeStage(*stage);
}

void LevelRoot::PlacePlayer() {
  PlayerPositionController* position = _playerPositionController.Get();
  rs::Transform* spawn = spawnPosition.Get();
  if (!position || !spawn) return;
  rs::Transform* root = position->characterRoot();
  if (!root) return;
  root->SetPosition(spawn->Position());
  root->SetRotation(spawn->Rotation());
}

void LevelRoot::StartLevel() {
  PlacePlayer();
  ActivateCurrentStage();
  if (GameSignals* signals = _gameSignals.Get()) signals->OnLevelStarted.Raise();
}

void LevelRoot::ActivateCurrentStage() {
  BaseStage* stage = GetStage(currentStageIndex);
  if (!stage) {
    rs::log::Error("Level \"{}\" has no stage {}", Object().Name(), currentStageIndex);
    return;
  }
  // Subscribed first, so that an outcome reported during activation is not missed.
  SubscribeStage(*stage);
  stage->StageActivated();
}

void LevelRoot::SubscribeStage(BaseStage& stage) {
  stage.OnStageSucceedEvent.Subscribe(this, &LevelRoot::OnStageSucceeded);
  stage.OnStageFailedEvent.Subscribe(this, &LevelRoot::OnStageFailed);
}

void LevelRoot::UnsubscribeStage(BaseStage& stage) {
  stage.OnStageSucceedEvent.Unsubscribe(this, &LevelRoot::OnStageSucceeded);
  stage.OnStageFailedEvent.Unsubscribe(this, &LevelRoot::OnStageFailed);
}

void LevelRoot::OnStageFailed(BaseStage* stage) {
  RS_CHECK(stage->hasStageActivated, "Somethings wrong here");
  RetireCurrentStage();
  // Set before the raise, so listeners that ask hasLevelEndBegun already get true.
  _levelEndBegun = true;
  if (GameSignals* signals = _gameSignals.Get()) signals->OnLevelFailed.Raise();
}

void LevelRoot::OnStageSucceeded(BaseStage* stage) {
  RS_CHECK(stage->hasStageActivated, "Somethings wrong here");
  RetireCurrentStage();
  // Known before the raise: the new-upgrade check answers it, and no lesson may start then.
  if (currentStageIndex + 1 >= stageCount()) _levelEndBegun = true;
  // Raised while the index still names the stage that succeeded.
  if (GameSignals* signals = _gameSignals.Get()) signals->OnStageSucceed.Raise();
  if (currentStageIndex + 1 < stageCount()) {
    currentStageIndex += 1;
    ActivateCurrentStage();
  } else {
    EndWonLevel();
  }
}

void LevelRoot::RetireCurrentStage() {
  if (BaseStage* current = GetStage(currentStageIndex)) {
    // Unsubscribing comes before disabling, so nothing the stage reports while shutting down can
    // count as a second outcome.
    UnsubscribeStage(*current);
    current->StageDisabled();
  }
}

// The last stage won: the forced upgrade follows, after an advert when the policy shows one.
void LevelRoot::EndWonLevel() {
  if (!ShowsInterstitial()) {
    StartForcedUpgrade();
    return;
  }
  // _gameData needs no check here, because ShowsInterstitial is true only when it is set. The id
  // uses the level just won: currentLevel advances on OnLevelSucceed, which is raised at the end
  // of this chain.
  const std::string source = std::to_string(LevelId(_gameData->currentLevel, currentStageIndex));
  // The callback holds a reference and looks it up again when it runs; if the level is gone by
  // then, the chain simply stops.
  rs::Ref<LevelRoot> self(this);
  Corvale::AdManager::Instance().ShowInterstitialAd(source, [self] {
    if (LevelRoot* root = self.Get()) root->StartForcedUpgrade();
  });
}

// The advert policy: players in group 1 of the test "interstitial", from the third level on
// (currentLevel above 1), when an advert is there to show.
bool LevelRoot::ShowsInterstitial() const {
  const GameData* data = _gameData.Get();
  return Corvale::Analytics::GetGroupForABTest("interstitial") == 1 && data && data->currentLevel > 1 &&
         Corvale::AdManager::Instance().IsInterstitialAvailable();
}

void LevelRoot::StartForcedUpgrade() {
  LevelEndForceUpgradeManager* upgrade = _levelEndForceUpgradeManager.Get();
  // Without an upgrade manager the win is still reported, at once.
  if (!upgrade) {
    OnLevelCompleted();
    return;
  }
  rs::Ref<LevelRoot> self(this);
  upgrade->StartForceUpgradeRoutine([self] {
    if (LevelRoot* root = self.Get()) root->OnLevelCompleted();
  });
}

void LevelRoot::OnLevelCompleted() {
  // LevelManager answers this by advancing and saving the level, so anything that needs the old
  // number must run earlier.
  if (GameSignals* signals = _gameSignals.Get()) signals->OnLevelSucceed.Raise();
}

}  // namespace game
