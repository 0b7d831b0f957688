#pragma once
// The ordinary fighting stage: carries the player through its opening moves, sets its enemy
// group walking, and succeeds once they are all dead and their money has been collected. It
// fails when the player dies.
#include <vector>

#include "game/level/base_stage.h"
#include "platform/core/event.h"

namespace game {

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
