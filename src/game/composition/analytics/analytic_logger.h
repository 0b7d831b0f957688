#pragma once
// Turns the level's events into the publisher's analytics: stages started, won and failed under
// their level id, parts upgraded and weapons unlocked.
#include "game/content/keys/weapon_key.h"
#include "game/content/keys/weapon_part_type.h"
#include "game/content/signals/game_signals.h"
#include "platform/core/scene_object.h"

namespace game {

class GameData;
class LevelRoot;

class AnalyticLogger : public rs::Component {
 public:
  void Inject(rs::di::Resolver& resolver) override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  // Subscribes (on) or unsubscribes every handler, from the one list.
  void Listen(bool on);
  int LevelIdNow() const;
  void OnStageStarted(const StageEntities* entities);
  void OnStageSucceed();
  void OnLevelFailed();
  void OnPlayerWeaponEvolved(WeaponKey weaponKey);
  void OnPlayerWeaponDataUpgraded(WeaponKey weaponKey, WeaponPartType partType);

  rs::Ref<GameSignals> _gameSignals;
  rs::Ref<GameData> _gameData;
  rs::Ref<LevelRoot> _levelRoot;
  bool _subscribed = false;
};

}  // namespace game
