#pragma once
// Teaches the upgrade screen. Each time a new upgrade becomes affordable it freezes the game,
// points the hand at the mode switch button until the screen opens, then at the slot of the next
// part type of `upgradeList` (every other slot unpressable) until a level of it is bought, then
// at the button again until the screen closes. After the last entry the tutorial's object is
// destroyed. Entries the screen does not list are logged and skipped.
//
// The announcement comes again whenever the screen closes with something still affordable,
// possibly in the very frame a lesson sees the close: the new lesson waits 0.3 s of game time
// before it reads the index, and the old one has moved the index on (or destroyed the
// tutorial, which ends the new one too) long before.
#include <vector>

#include "game/content/keys/weapon_part_type.h"
#include "game/tutorial/tutorial_lesson.h"

namespace game {

class GameSignals;
class PlayerGunController;
class UpgradeManager;

class ShowUpgradeTutorial : public TutorialLesson {
 public:
  std::vector<WeaponPartType> upgradeList;

  void Inject(rs::di::Resolver& resolver) override;
  int nextUpgradeIndex() const { return _nextUpgradeIndex; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnNewUpgradeAvailable();
  void OnPlayerWeaponUpgraded() { _hasWeaponUpgraded = true; }
  // Drops (and logs) the entries the screen cannot teach; false when nothing is left.
  bool CheckUpgradeList();
  // A lesson only starts when the part it teaches can be bought now (a replayed level may have
  // it bought out or too dear); it waits for a later announcement otherwise.
  bool CanAffordTaughtPart() const;
  // Until the taught level is bought the money for it must still be there.
  bool CanStillComplete() const override;
  void OnGivenUp() override;
  rs::Routine TutorialRoutine();
  rs::Routine UpgradeSlotRoutine(WeaponPartType type);
  void SetSlotsPressable(bool pressable, WeaponPartType except);

  rs::Ref<GameSignals> _gameSignals;
  rs::Ref<UpgradeManager> _upgradeManager;
  rs::Ref<PlayerGunController> _playerGunController;
  int _nextUpgradeIndex = 0;
  bool _subscribed = false;
};

}  // namespace game
