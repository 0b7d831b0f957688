#pragma once
// Money in a level: coins thrown by kills and chest hits, flown to the counter when a stage's
// enemies are all dead. For now no coins are thrown; collection keeps its timing and tells the
// stage when it is complete.
#include <functional>

#include "platform/core/scene_object.h"

namespace game {

class CurrencyManager : public rs::Component {
 public:
  // Flies every thrown coin to the counter on the real clock, credits it, then calls onComplete.
  void CollectAllCurrenciesWithAnim(std::function<void()> onComplete);

  // Seconds of real time a collection of `coins` coins takes: each leaves 0.0075 s after the
  // one before and flies for 0.5 s.
  static float CollectionSeconds(int coins);

 private:
  rs::Routine Collect(float seconds, std::function<void()> onComplete);
};

}  // namespace game
