/*
 * Runs a fight from its opening moves to the collected money. Activation starts a routine that
 * plays the movement steps one at a time, waits, then sends the enemies off; from there the
 * mover's death event drives the rest: pause, collection, success. The player's death takes a
 * separate path straight to failure. Inject must come before activation, since it stores the
 * services and makes the subscriptions that the later steps rely on.
 */
#include "game/flow/stages/basic_stage_root.h"

#include "game/content/signals/game_signals.h"
#include "game/flow/stages/enemy_mover.h"
#include "game/world/currency/currency_manager.h"
#include "game/world/movement/base_player_movement_controller.h"
#include "game/world/movement/player_position_controller.h"
#include "game/world/player/player_camera_controller.h"
#include "game/world/player_health/player_health_controller.h"
#include "game/world/target/base_entity.h"
#include "platform/di/container.h"
#include "platform/log/log.h"

namespace game {

void BasicStageRoot::Inject(rs::di::Resolver& resolver) {
  Init(resolver.Resolve<PlayerPositionController>(), resolver.Resolve<CurrencyManager>(),
       resolver.Resolve<PlayerCameraController>(), resolver.Resolve<GameSignals>(),
       resolver.Resolve<PlayerHealthController>());
}

void BasicStageRoot::Init(PlayerPositionController* positionController, CurrencyManager* currencyManager,
                          PlayerCameraController* playerCameraController, GameSignals* gameSignals,
                          PlayerHealthController* playerHealthController) {
  _playerPositionController = positionController;
  _currencyManager = currencyManager;
  _playerCameraController = playerCameraController;
  _gameSignals = gameSignals;
  _playerHealthController = playerHealthController;
  // Every stage listens, current or not: deaths of its enemies count from the start, and the
  // player's death reaches all stages (the level root hears only the current one).
  if (EnemyMover* mover = enemyMover.Get()) {
    mover->OnAllEnemiesDead.Subscribe(this, &BasicStageRoot::OnAllEnemiesDead);
    // Kept apart from the public enemyMover, so that OnDestroy unsubscribes from the very mover
    // subscribed to here even if that field is changed later.
    _subscribedMover = mover;
  }
  if (playerHealthController) playerHealthController->OnPlayerDead.Subscribe(this, &BasicStageRoot::OnPlayerDead);
}

void BasicStageRoot::OnDestroy() {
  if (EnemyMover* mover = _subscribedMover.Get())
    mover->OnAllEnemiesDead.Unsubscribe(this, &BasicStageRoot::OnAllEnemiesDead);
  if (PlayerHealthController* health = _playerHealthController.Get())
    health->OnPlayerDead.Unsubscribe(this, &BasicStageRoot::OnPlayerDead);
}

void BasicStageRoot::StageActivated() {
  BaseStage::StageActivated();
  StartRoutine(OpeningMoves());
  OnStageActive.Raise();
  // Without a mover the list is empty, and the signal still gets a valid pointer. The list is
  // local, so that pointer is good only until this function returns; a listener that needs the
  // entities later must copy them.
  const std::vector<BaseEntity*> entities = enemyMover ? enemyMover->entities() : std::vector<BaseEntity*>{};
  for (BaseEntity* entity : entities) entity->StageStarted();
  if (GameSignals* signals = _gameSignals.Get()) signals->OnStageStarted.Raise(&entities);
}

void BasicStageRoot::StageDisabled() {
  BaseStage::StageDisabled();
  OnStageDisable.Raise();
}

rs::Routine BasicStageRoot::OpeningMoves() {
  if (PlayerCameraController* camera = _playerCameraController.Get()) camera->SetEnabled(false);
  for (const auto& step : startingMovementSequence) {
    BasePlayerMovementController* movement = step.Get();
    if (!movement) continue;
    movement->ActivateMovement();
    rs::log::Info("{} Activating Movement {}", Object().Name(), movement->Object().Name());
    // Each step must come to rest before the next begins. A vanished position controller also ends
    // the wait, otherwise the stage would hang here.
    co_await rs::WaitUntil([this] {
      PlayerPositionController* position = _playerPositionController.Get();
      return !position || !position->isMoving();
    });
  }
  OnStartingMovementSequenceComplete.Raise();
  co_await rs::WaitSeconds(tuning.enemiesStartAfterSeconds);

  EnemyMover* mover = enemyMover.Get();
  PlayerPositionController* position = _playerPositionController.Get();
  if (mover && position) mover->StartMove(position->characterRoot());
  // An empty group gives 0 >= 0 and counts as dead, yet with no death to report it never raises
  // its event, and neither does a missing mover. The success path is therefore started by hand,
  // and this routine leaves the camera switched off.
  if (!mover || mover->allUnitsAreDead()) {
    OnAllEnemiesDead();
  } else if (PlayerCameraController* camera = _playerCameraController.Get()) {
    // The view turns to the boxes once the group is dead, as to any target beside the enemies.
    std::vector<BaseEntity*> focus = mover->entities();
    for (const rs::Ref<BaseEntity>& box : moneyBoxes)
      if (BaseEntity* entity = box.Get()) focus.push_back(entity);
    camera->SetEntityFocusList(focus);
    camera->SetEnabled(true);
  }
}

void BasicStageRoot::OnAllEnemiesDead() { StartRoutine(CollectAfterPause()); }

rs::Routine BasicStageRoot::CollectAfterPause() {
  co_await rs::WaitRealSeconds(tuning.collectPauseSeconds);
  if (CurrencyManager* currency = _currencyManager.Get()) {
    // The animation may outlast the stage, so the callback holds a Ref and does nothing once the
    // stage is gone.
    rs::Ref<BasicStageRoot> self(this);
    currency->CollectAllCurrenciesWithAnim([self] {
      if (BasicStageRoot* stage = self.Get()) stage->OnCollectionComplete();
    });
  } else {
    // No manager means no callback to wait for, so success follows at once.
    OnCollectionComplete();
  }
}

void BasicStageRoot::OnCollectionComplete() { InvokeStageSuccess(); }

void BasicStageRoot::OnPlayerDead() {
  OnStageFailed();
  OnStageFailedEvent.Raise(this);
}

}  // namespace game
