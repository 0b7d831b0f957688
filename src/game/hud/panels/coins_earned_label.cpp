#include "game/hud/panels/coins_earned_label.h"

#include <string>

#include "game/content/progress/game_data.h"
#include "platform/di/container.h"

namespace game {

void CoinsEarnedLabel::Inject(rs::di::Resolver& resolver) { _gameData = resolver.Resolve<GameData>(); }

// At start the save file has been read, so the balance is what the level began with.
void CoinsEarnedLabel::Start() {
  if (_gameData) _start = _last = _gameData->currency;
  Show();
}

void CoinsEarnedLabel::LateUpdate() {
  if (!_gameData) return;
  const int32_t now = _gameData->currency;
  if (now == _last) return;
  if (now > _last) _earned += now - _last;
  _last = now;
  Show();
}

void CoinsEarnedLabel::Show() {
  if (rs::ui::Text* text = label.Get()) text->SetText("+" + std::to_string(_earned));
}

}  // namespace game
