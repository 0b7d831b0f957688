#pragma once
// The money counter: the balance as a number and a bar that fills in proportion up to three
// quarters at maxCurrencyCount, then at a tenth of that rate, stopping short of full at 0.95.
// Redraws only on frames where what it shows changed.
//
// Every coin that lands on it ticks (each tick a step higher along a stream of coins, starting
// low again after a pause) and punches the counter up in size for a moment. A celebration may
// hold part of the balance back from the number, to hand it over coin by coin.
#include <cstdint>
#include <string>
#include <vector>

#include "game/content/signals/signal_listener.h"
#include "game/hud/feedback/celebration_tuning.h"
#include "platform/core/ref.h"
#include "platform/core/scene_object.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"

namespace game {

class GameData;

class CurrencyPanel : public SignalListener {
 public:
  rs::Ref<rs::ui::Text> _currencyText;
  rs::Ref<rs::ui::Image> fillImage;
  // The money at which the bar reaches its knee; above 0.
  int32_t maxCurrencyCount = 100;
  CoinFeedbackTuning tuning;

  // The bar's fill amount for `currency`.
  static float FillAmount(int32_t currency, int32_t maxCurrencyCount);

  // Shows the balance less `amount` (at most the balance) until Land hands it over.
  void HoldBack(int32_t amount);
  int32_t heldBack() const { return _heldBack; }
  // A coin landed: hands `released` of the held-back money to the number, ticks and bumps.
  void Land(int32_t released = 0);
  // The tick's step up the pitch ladder: 0 for the first coin of a stream.
  int tickStep() const { return _tickStep; }

  void Inject(rs::di::Resolver& resolver) override;

 protected:
  void OnCreate() override;
  void LateUpdate() override;

 private:
  void Listen(GameSignals& signals, bool on) override;
  void OnCoinArrived() { Land(); }

  rs::Ref<GameData> _gameData;
  std::vector<std::string> _tickNames;  // the pitch ladder, lowest first
  int32_t _lastValue = -1;
  int32_t _heldBack = 0;
  int _tickStep = 0;
  double _lastTick = -1.0e9;  // real clock
  float _bumpAge = -1.0f;     // real seconds since the last bump; below 0 when settled
};

}  // namespace game
