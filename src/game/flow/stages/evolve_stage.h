#pragma once
// A stage with nothing to fight: it opens the upgrade screen in its evolve-only mode and
// succeeds once the player has opened the screen, evolved the weapon, waited out the evolve
// animation and closed the screen.
#include "game/flow/stages/base_stage.h"
#include "game/flow/stages/stage_tuning.h"
#include "platform/core/routine.h"

namespace game {

class GameSignals;
class WeaponUpgradePanel;
enum class UpgradeScreenMode;

class EvolveStage : public BaseStage {
 public:
  // Its evolveAnimationPauseSeconds: the pause after the weapon change that the evolve animation
  // plays in, on the real clock. The level puts the installed stages.json's here.
  StageTuning tuning = StageTuning::Shipped();

  void Inject(rs::di::Resolver& resolver) override;

  void StageActivated() override;
  void StageDisabled() override;

  // The weapon changed while the stage was active (read by the bot).
  bool hasPlayerWeaponChanged() const { return _hasPlayerWeaponChanged; }

 protected:
  void OnDestroy() override;

 private:
  rs::Routine SuccessCheck();
  void Unsubscribe();
  // The mode the level's upgrade screen opens in (none in a scene without the screen).
  void SetScreenMode(UpgradeScreenMode mode);
  void OnPlayerWeaponChanged();
  void OnWeaponUpgradePanelVisibile();
  void OnWeaponUpgradePanelHidden();

  rs::Ref<GameSignals> _gameSignals;
  rs::Ref<WeaponUpgradePanel> _upgradePanel;
  bool _hasPlayerWeaponChanged = false;
  bool _isWeaponUpgradePanelVisible = false;
};

}  // namespace game
