#include "game/hud/panels/fail_panel.h"

#include <string>

#include "game/content/signals/game_signals.h"
#include "game/hud/panels/coins_earned_label.h"
#include "platform/di/container.h"

namespace game {

void FailPanel::Inject(rs::di::Resolver& resolver) { _gameSignals = resolver.ResolveRef<GameSignals>(); }

void FailPanel::OnCreate() {
  Object().SetActive(false);
  if (rs::ui::CanvasGroup* group = canvasGroup.Get()) group->alpha = 1.0f;
  if (GameSignals* signals = _gameSignals.Get()) signals->OnLevelFailed.Subscribe(this, &FailPanel::OnLevelFailed);
}

void FailPanel::OnDestroy() {
  if (GameSignals* signals = _gameSignals.Get()) signals->OnLevelFailed.Unsubscribe(this, &FailPanel::OnLevelFailed);
}

void FailPanel::OnLevelFailed() {
  if (rs::ui::Text* kept = keptText.Get()) {
    const CoinsEarnedLabel* label = coinsEarned.Get();
    const int32_t coins = label ? label->startBalance() : 0;
    kept->SetText("YOU KEEP " + std::to_string(coins) + (coins == 1 ? " COIN" : " COINS"));
  }
  Object().SetActive(true);
}

void FailPanel::OnTryAgainButtonClick() {
  if (GameSignals* signals = _gameSignals.Get()) signals->OnTryAgainClick.Raise();
}

}  // namespace game
