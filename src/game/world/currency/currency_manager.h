#pragma once
// Money in a level is physical. Kills and hits on chests and safes throw coins that arc through
// the air onto the floor; nothing is credited yet. When a stage's enemies are all dead the stage
// asks for everything to be collected: the coins fly in quick succession to the money counter on
// the real clock, each adding one unit to the player's money as it arrives, with a throttled
// haptic tick; then they are removed and the stage is told.
//
// Every coin is worth 1. Coins carry no logic: this manager spawns them as its children and
// moves them with tweens, and its throwing routines go on after the target that dropped them is
// gone.
#include <functional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "game/world/currency/coin_flight_tuning.h"
#include "platform/core/ref.h"
#include "platform/core/scene_object.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_rect.h"

namespace game {

class BaseEntity;
class GameData;
class GameSignals;

class CurrencyManager : public rs::Component {
 public:
  std::string pfMoney;                                    // one coin
  rs::Ref<rs::ui::UiRect> targetRoot;                     // the money counter on the screen: coins fly to it
  CoinFlightTuning tuning = CoinFlightTuning::Shipped();  // the level puts the installed file's here

  void Inject(rs::di::Resolver& resolver) override;

  // Flies every coin thrown so far to the counter on the real clock, credits each as it arrives,
  // then removes all coins (those thrown meanwhile too, uncredited) and calls onComplete. A
  // request made while a collection runs is answered when that collection ends.
  void CollectAllCurrenciesWithAnim(std::function<void()> onComplete);

  // Seconds of real time a collection of `coins` coins takes: each leaves the tuning's
  // coinLeaveInterval after the one before and flies for its flightSeconds.
  float CollectionSeconds(int coins) const;

  // Every coin thrown and not yet collected, in spawn order.
  const std::vector<rs::Ref<rs::SceneObject>>& spawnedCurrencies() const { return _spawnedCurrencies; }
  // Takes one of those coins away uncredited, as a collection's end removes them.
  void RemoveCurrency(rs::SceneObject& coin);

 protected:
  void OnCreate() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnEnemyDied(BaseEntity* entity);
  void OnChestBoxTakeDamage(BaseEntity* entity);
  void OnChestBoxDie(BaseEntity* entity);

  // Height of the floor under the entity relative to the entity (negative when below); 0 with
  // no floor under it.
  float RelativeFloorHeight(const BaseEntity& entity) const;

  rs::Routine AddMoneyRoutine(glm::vec3 spawnAt, glm::vec3 spawnOffset, int amount, float relativeHeight);
  rs::Routine AddMoneyRoutineChest(glm::vec3 spawnAt, int amount, float relativeHeight);
  rs::Routine AddMoneyRoutineSafeBox(glm::vec3 spawnAt, glm::vec3 forward, int amount, float relativeHeight);
  rs::Routine AddMoneyRoutineSafeBoxDead(glm::vec3 spawnAt, glm::vec3 forward, int amount, float relativeHeight);

  // One coin's throw: from `start` up to the apex over the middle of spawnAt..landing, then
  // down onto floorY, spinning while it rises.
  struct Throw {
    glm::vec3 start;
    glm::vec3 spawnAt;
    glm::vec3 landing;
    float arcHeight;
    float floorY;
    float legSeconds;
  };
  // Waits a frame, then throws `amount` coins as nextThrow says, with a pause between them.
  template <typename NextThrow>
  rs::Routine ThrowCoins(int amount, float secondsBetweenCoins, NextThrow nextThrow);
  // Within `radius` units of spawnAt on the ground plane.
  static glm::vec3 DiscLanding(const glm::vec3& spawnAt, float radius);
  // Low and far: in a fan about the safe's forward direction, as `flights` says.
  static Throw SafeThrow(const CoinFlightTuning& flights, const glm::vec3& spawnAt, const glm::vec3& forward,
                         float relativeHeight);
  // False when no coin could be spawned.
  bool ThrowCoin(const Throw& t);
  // A put-away coin made ready to throw again, else a new one; null when none can be spawned.
  rs::SceneObject* TakeCoin();
  // Hides the coin and keeps it for the next throw; every Ref to it reads empty as if it were
  // destroyed, so a kill's coins cost no allocation once a level has thrown its peak.
  void PutAway(rs::SceneObject& coin);
  // False when there is nothing to throw, or (logged) when pfMoney names no template.
  bool CanThrow(int amount) const;

  void ArriveAtCounter();
  void CompleteCollection(const std::function<void()>& onComplete);
  // The point 5 units along the camera's ray through the counter.
  glm::vec3 CounterPoint() const;

  rs::Ref<GameData> _gameData;
  rs::Ref<GameSignals> _gameSignals;
  std::vector<rs::Ref<rs::SceneObject>> _spawnedCurrencies;
  std::vector<rs::Ref<rs::SceneObject>> _putAway;  // hidden coins ready to be thrown again
  rs::Ref<rs::Camera> _mainCamera;
  float _tempNextHapticTime = 0.0f;
  bool _collecting = false;
  // Completions of requests made while a collection ran; called when it ends.
  std::vector<std::function<void()>> _waitingCompletions;
};

}  // namespace game
