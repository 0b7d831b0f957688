#pragma once
// The panel shown when a level is failed, with the button for another try. It says what the
// retry costs (the coins and upgrades of this try) and what the player keeps (the money the
// level began with). Hidden from its creation until OnLevelFailed.
#include "game/content/signals/signal_listener.h"
#include "platform/core/ref.h"
#include "platform/core/scene_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"

namespace game {

class CoinsEarnedLabel;

class FailPanel : public SignalListener {
 public:
  static constexpr const char* kLostText = "COINS AND UPGRADES OF THIS TRY ARE LOST";

  rs::Ref<rs::ui::CanvasGroup> canvasGroup;
  rs::Ref<rs::ui::Text> keptText;  // "YOU KEEP N COINS"
  rs::Ref<CoinsEarnedLabel> coinsEarned;

  // Bound to the panel's try-again button.
  void OnTryAgainButtonClick();

 protected:
  void OnCreate() override;

 private:
  void Listen(GameSignals& signals, bool on) override;
  void OnLevelFailed();
};

}  // namespace game
