#pragma once
// The money counter: the balance as a number and a bar that fills in proportion up to three
// quarters at maxCurrencyCount, then at a tenth of that rate, stopping short of full at 0.95.
// Redraws only on frames where the balance changed.
#include <cstdint>

#include "platform/core/ref.h"
#include "platform/core/scene_object.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"

namespace game {

class GameData;

class CurrencyPanel : public rs::Component {
 public:
  rs::Ref<rs::ui::Text> _currencyText;
  rs::Ref<rs::ui::Image> fillImage;
  // The money at which the bar reaches its knee; above 0.
  int32_t maxCurrencyCount = 100;

  // The bar's fill amount for `currency`.
  static float FillAmount(int32_t currency, int32_t maxCurrencyCount);

  void Inject(rs::di::Resolver& resolver) override;

 protected:
  void OnCreate() override { _lastValue = -1; }
  void LateUpdate() override;

 private:
  rs::Ref<GameData> _gameData;
  int32_t _lastValue = -1;
};

}  // namespace game
