/*
 * Waits hidden for the level-failed signal, then writes the kept amount and shows itself. The
 * try-again button only raises a signal; the panel restarts nothing itself.
 */
#include "game/hud/panels/fail_panel.h"

#include <string>

#include "game/content/signals/game_signals.h"
#include "game/hud/panels/coins_earned_label.h"

namespace game {

void FailPanel::Listen(GameSignals& signals, bool on) {
  signals.OnLevelFailed.Link(on, this, &FailPanel::OnLevelFailed);
}

void FailPanel::OnCreate() {
  Object().SetActive(false);
  // Full opacity is set up front, so OnLevelFailed need only activate the object.
  if (rs::ui::CanvasGroup* group = canvasGroup.Get()) group->alpha = 1.0f;
  SignalListener::OnCreate();
}

void FailPanel::OnLevelFailed() {
  if (rs::ui::Text* kept = keptText.Get()) {
    const CoinsEarnedLabel* label = coinsEarned.Get();
    // Without a label the text reads "YOU KEEP 0 COINS"; only exactly 1 takes the singular.
    const int32_t coins = label ? label->startBalance() : 0;
    kept->SetText("YOU KEEP " + std::to_string(coins) + (coins == 1 ? " COIN" : " COINS"));
  }
  Object().SetActive(true);
}

void FailPanel::OnTryAgainButtonClick() {
  if (GameSignals* signals = Signals()) signals->OnTryAgainClick.Raise();
}

}  // namespace game
