#pragma once
// The ordinary fighting stage: carries the player through its opening moves, sets its enemy
// group walking, and succeeds once they are all dead and their money has been collected. It
// fails when the player dies. Its money boxes stand beside the group: the stage never waits for
// them, but once the group is dead the view turns to those still standing.
#include <vector>

#include "game/flow/stages/base_stage.h"
#include "game/flow/stages/stage_tuning.h"
#include "platform/core/event.h"

namespace game {

class BaseEntity;
class BasePlayerMovementController;
class CurrencyManager;
class EnemyMover;
class GameSignals;
class PlayerCameraController;
class PlayerHealthController;
class PlayerPositionController;

class BasicStageRoot : public BaseStage {
 public:
  rs::Event<> OnStartingMovementSequenceComplete;
  rs::Event<> OnStageActive;
  rs::Event<> OnStageDisable;
  std::vector<rs::Ref<BasePlayerMovementController>> startingMovementSequence;
  rs::Ref<EnemyMover> enemyMover;
  std::vector<rs::Ref<BaseEntity>> moneyBoxes;
  // The pause before the enemies set off and the one between the last death and the money
  // flying to the counter; the level puts the installed stages.json's here.
  StageTuning tuning = StageTuning::Shipped();

  void Init(PlayerPositionController* positionController, CurrencyManager* currencyManager,
            PlayerCameraController* playerCameraController, GameSignals* gameSignals,
            PlayerHealthController* playerHealthController);
  void Inject(rs::di::Resolver& resolver) override;

  void StageActivated() override;
  void StageDisabled() override;

 protected:
  void OnDestroy() override;

 private:
  rs::Routine OpeningMoves();
  rs::Routine CollectAfterPause();
  void OnAllEnemiesDead();
  void OnCollectionComplete();
  void OnPlayerDead();

  rs::Ref<PlayerPositionController> _playerPositionController;
  rs::Ref<CurrencyManager> _currencyManager;
  rs::Ref<PlayerCameraController> _playerCameraController;
  rs::Ref<GameSignals> _gameSignals;
  rs::Ref<PlayerHealthController> _playerHealthController;
  rs::Ref<EnemyMover> _subscribedMover;
};

}  // namespace game
