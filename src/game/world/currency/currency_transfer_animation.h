#pragma once
// Coin flights from a fixed pool of icons handed out in turn. A pool too small for the flights
// in the air takes back the oldest one in flight: that flight ends where it is, unreported, and
// its icon starts again from the new source.
#include <vector>

#include "game/world/currency/i_currency_transfer_animation.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

namespace game {

class CurrencyTransferAnimation : public rs::Component, public ICurrencyTransferAnimation {
 public:
  rs::Event<> OnTransferCompletedEvent;
  std::vector<rs::Ref<rs::Transform>> sourcePool;

  void AddTransferCompletedListener(const void* receiver, const void* key, std::function<void()> action) override;
  void RemoveTransferCompletedListener(const void* receiver, const void* key) override;
  void DoTransferAnim(glm::vec3 source, glm::vec3 target, float duration) override;

  // The pool index handed out next, and the icons in flight, oldest first.
  size_t nextSourceIndex() const { return _nextSourceIndex; }
  size_t activeCount() const { return _activeAnimations.size(); }

 protected:
  void OnCreate() override;

 private:
  // The next pool icon, its running flight ended; null when the pool is empty.
  rs::Transform* GetNextSource();
  void OnTransferCompleted();

  size_t _nextSourceIndex = 0;
  // Pool indices in launch order; never longer than the pool, so it never grows after creation.
  std::vector<size_t> _activeAnimations;
  bool _reportedEmptyPool = false;
};

}  // namespace game
