#include "game/hud/panels/currency_panel.h"

#include <algorithm>
#include <string>

#include "game/content/progress/game_data.h"
#include "platform/di/container.h"

namespace game {

void CurrencyPanel::Inject(rs::di::Resolver& resolver) { _gameData = resolver.Resolve<GameData>(); }

float CurrencyPanel::FillAmount(int32_t currency, int32_t maxCurrencyCount) {
  const float a = static_cast<float>(currency) / static_cast<float>(maxCurrencyCount);
  if (a > 0.75f) {
    const float b = (a - 0.75f) / 10.0f + 0.75f;
    return b < 0.0f ? 0.0f : std::min(b, 0.95f);
  }
  return a < 0.0f ? 0.0f : a;
}

void CurrencyPanel::LateUpdate() {
  const GameData* data = _gameData.Get();
  if (!data) return;
  const int32_t c = data->currency;
  if (c == _lastValue) return;
  _lastValue = c;
  if (rs::ui::Text* text = _currencyText.Get()) text->SetText(std::to_string(c));
  if (rs::ui::Image* fill = fillImage.Get()) fill->SetFillAmount(FillAmount(c, maxCurrencyCount));
}

}  // namespace game
