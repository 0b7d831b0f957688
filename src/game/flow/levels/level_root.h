#pragma once
// Runs a level's stages in order: the first when the player taps to play, the next when one
// succeeds, the level end (an optional interstitial, then the forced upgrade) after the last,
// and a failed level when a stage fails.
#include <vector>

#include "platform/core/scene_object.h"

namespace game {

class BaseStage;
class GameData;
class GameSignals;
class LevelEndForceUpgradeManager;
class PlayerPositionController;

class LevelRoot : public rs::Component {
 public:
  std::vector<rs::Ref<BaseStage>> stages;
  rs::Ref<rs::Transform> spawnPosition;
  int currentStageIndex = 0;

  int stageCount() const { return static_cast<int>(stages.size()); }
  int currentStage() const { return currentStageIndex; }
  // From the moment the last stage succeeds or a stage fails: the level's end is under way and
  // nothing may start that the player would have to finish first.
  bool hasLevelEndBegun() const { return _levelEndBegun; }
  BaseStage* GetStage(int index) const;

  void StartLevel();
  void ActivateCurrentStage();
  void IncrementNextStage() { ++currentStageIndex; }

  void Inject(rs::di::Resolver& resolver) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void PlacePlayer();
  void SubscribeStage(BaseStage& stage);
  void UnsubscribeStage(BaseStage& stage);
  void OnStageSucceeded(BaseStage* stage);
  void OnStageFailed(BaseStage* stage);
  void StartForcedUpgrade();
  // The steps of a won stage.
  void RetireCurrentStage();
  void EndWonLevel();
  bool ShowsInterstitial() const;
  void OnLevelCompleted();

  rs::Ref<PlayerPositionController> _playerPositionController;
  rs::Ref<LevelEndForceUpgradeManager> _levelEndForceUpgradeManager;
  rs::Ref<GameData> _gameData;
  rs::Ref<GameSignals> _gameSignals;
  bool _levelEndBegun = false;
};

}  // namespace game
