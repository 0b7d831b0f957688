#pragma once
// Teaches evolving the weapon, once per scene. When an evolve stage starts and the gun has
// ended any reload, it freezes the game and points the hand at the mode switch button until the
// screen opens, then at the evolve slot until the weapon evolves, hides it through the evolve
// animation, and points at the button again until the screen closes; then its object is
// destroyed.
#include "game/content/signals/game_signals.h"
#include "game/tutorial/tutorial_lesson.h"
#include "platform/core/world.h"

namespace game {

class EvolveStage;
class PlayerGunController;

class ShowEvolveTutorial : public TutorialLesson {
 public:
  static constexpr float kEvolveAnimationSeconds = 7.0f;  // real time: the animation and a second

  void Inject(rs::di::Resolver& resolver) override;

 protected:
  void Start() override;
  void OnDestroy() override;
  // Open with the evolve slot: a screen the player opened on the upgrade slots before the stage
  // began has none, and is closed and opened again first.
  bool ScreenReady() const override;

 private:
  void OnPlayerWeaponUpgraded() { _hasWeaponUpgraded = true; }
  void OnStageStarted(const StageEntities* entities);
  // The stage running now, when it is an evolve stage.
  const EvolveStage* CurrentEvolveStage() const;
  // True once the stage's evolve is done (or the stage is no evolve stage any more).
  bool HasEvolved() const;
  rs::Routine WaitForEndOfReload();
  rs::Routine TutorialRoutine();
  rs::Routine EvolveSlotRoutine();
  // Taught once or not at all: a lesson given up leaves the scene too.
  void OnGivenUp() override { GetWorld().Destroy(Object()); }

  rs::Ref<GameSignals> _gameSignals;
  rs::Ref<PlayerGunController> _playerGunController;
  bool _subscribed = false;
  bool _started = false;
};

}  // namespace game
