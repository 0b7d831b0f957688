#include "game/hud/panels/success_panel.h"

#include <string>

#include "game/content/progress/game_data.h"
#include "game/content/signals/game_signals.h"
#include "platform/di/container.h"

namespace game {

void SuccessPanel::Inject(rs::di::Resolver& resolver) {
  _gameSignals = resolver.ResolveRef<GameSignals>();
  _gameData = resolver.Resolve<GameData>();
}

void SuccessPanel::OnCreate() {
  Object().SetActive(false);
  if (rs::ui::CanvasGroup* group = canvasGroup.Get()) group->alpha = 1.0f;
  if (GameSignals* signals = _gameSignals.Get()) signals->OnLevelSucceed.Subscribe(this, &SuccessPanel::OnLevelSucceed);
}

void SuccessPanel::OnDestroy() {
  if (GameSignals* signals = _gameSignals.Get())
    signals->OnLevelSucceed.Unsubscribe(this, &SuccessPanel::OnLevelSucceed);
}

// Reads currentLevel as it stands: the HUD is created before the level manager, so this runs
// before the level manager advances it and the label names the level just won.
void SuccessPanel::OnLevelSucceed() {
  if (rs::ui::Text* text = levelText.Get(); text && _gameData)
    text->SetText("MISSION " + std::to_string(_gameData->currentLevel + 1));
  Object().SetActive(true);
}

void SuccessPanel::OnNextButtonClick() {
  if (GameSignals* signals = _gameSignals.Get()) signals->OnNextLevelClick.Raise();
}

}  // namespace game
