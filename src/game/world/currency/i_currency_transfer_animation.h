#pragma once
// The coin flights of the upgrade screen: one coin icon flies between two points on the
// screen for every spending step, and each arrival is reported.
#include <functional>

#include <glm/vec3.hpp>

namespace game {

class ICurrencyTransferAnimation {
 public:
  // `receiver` and `key` identify the listener, as for events.
  virtual void AddTransferCompletedListener(const void* receiver, const void* key, std::function<void()> action) = 0;
  virtual void RemoveTransferCompletedListener(const void* receiver, const void* key) = 0;
  // Flies one icon from `source` to `target` in `duration` seconds of real time.
  virtual void DoTransferAnim(glm::vec3 source, glm::vec3 target, float duration) = 0;

 protected:
  ~ICurrencyTransferAnimation() = default;
};

}  // namespace game
