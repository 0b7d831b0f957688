/*
 * Runs a collection as a routine that waits on the real clock, then calls the callback if there is
 * one.
 */
#include "game/manager/currency_manager.h"

#include "platform/log/log.h"

namespace game {

// Eleven coins take 10 * 0.0075 + 0.5 = 0.575 seconds.
float CurrencyManager::CollectionSeconds(int coins) { return static_cast<float>(coins - 1) * 0.0075f + 0.5f; }

void CurrencyManager::CollectAllCurrenciesWithAnim(std::function<void()> onComplete) {
  const float seconds = CollectionSeconds(0);
  rs::log::Info("Time {}", seconds);
  StartRoutine(Collect(seconds, std::move(onComplete)));
}

rs::Routine CurrencyManager::Collect(float seconds, std::function<void()> onComplete) {
  co_await rs::WaitRealSeconds(seconds);
  rs::log::Info("Money Seq Complete");
  if (onComplete) onComplete();
}

}  // namespace game
