#pragma once
// Chooses the music from the level's events: the calm loop on the start screen, the fight loop
// from the level's start and at every fight, the calm one while the upgrade screen is open
// (back to the fight when it closes mid-fight) and once the level is won or lost.
#include "game/content/signals/signal_listener.h"

namespace game {

class MusicCues : public SignalListener {
 protected:
  void OnCreate() override;

 private:
  void Listen(GameSignals& signals, bool on) override;
  void OnLevelStarted();
  void OnStageStarted(const StageEntities* entities);
  void OnStageSucceed();
  void OnLevelEnded();
  void OnUpgradePanelVisible();
  void OnUpgradePanelHidden();
  void Play(std::string_view loop);

  bool _isFighting = false;  // a fight stage has started and not yet been won or lost
};

}  // namespace game
