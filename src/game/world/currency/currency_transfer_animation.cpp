/*
 * Shows currency on the move by flying icons from a fixed pool between two points. DoTransferAnim
 * takes the next icon in turn and starts its move; when that ends, the event is raised and the
 * icon at the front of _activeAnimations is hidden. The queue holds indexes into sourcePool, each
 * at most once, so the pool must not be reordered during flights.
 */
#include "game/world/currency/currency_transfer_animation.h"

#include <algorithm>
#include <utility>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/tween/tween_system.h"

namespace game {

void CurrencyTransferAnimation::OnCreate() {
  for (const rs::Ref<rs::Transform>& icon : sourcePool)
    if (icon) icon->Object().SetActive(false);
  _activeAnimations.reserve(sourcePool.size());
}

void CurrencyTransferAnimation::AddTransferCompletedListener(const void* receiver, const void* key,
                                                             std::function<void()> action) {
  OnTransferCompletedEvent.Subscribe(receiver, key, std::move(action));
}

void CurrencyTransferAnimation::RemoveTransferCompletedListener(const void* receiver, const void* key) {
  OnTransferCompletedEvent.Unsubscribe(receiver, key);
}

rs::Transform* CurrencyTransferAnimation::GetNextSource() {
  if (sourcePool.empty()) return nullptr;
  const size_t index = _nextSourceIndex;
  // Wraps round: with 3 icons the indexes go 0, 1, 2, 0. It advances even if the icon turns out to
  // be gone, so an empty slot costs one flight and does not block the rest.
  _nextSourceIndex = (_nextSourceIndex + 1) % sourcePool.size();
  rs::Transform* icon = sourcePool[index].Get();
  if (!icon) return nullptr;
  // A flight still running on this icon is cut short and leaves the queue unreported.
  GetWorld().System<rs::tween::TweenSystem>().KillTweensOf(*icon);
  _activeAnimations.erase(std::remove(_activeAnimations.begin(), _activeAnimations.end(), index),
                          _activeAnimations.end());
  _activeAnimations.push_back(index);
  icon->Object().SetActive(true);
  return icon;
}

void CurrencyTransferAnimation::DoTransferAnim(glm::vec3 source, glm::vec3 target, float duration) {
  if (sourcePool.empty()) {
    // exchange returns the old flag while setting it, so the error is logged only on the first
    // call.
    if (!std::exchange(_reportedEmptyPool, true))
      rs::log::Error("CurrencyTransferAnimation \"{}\": the coin pool is empty; no coin flights are shown",
                     Object().Name());
    return;
  }
  rs::Transform* icon = GetNextSource();
  if (!icon) return;
  icon->SetPosition(source);
  auto& tweens = GetWorld().System<rs::tween::TweenSystem>();
  // The Ref lets the callback do nothing if this component is destroyed during the flight.
  tweens.Move(*icon, target, duration).SetUpdate(true).OnComplete([self = rs::Ref<CurrencyTransferAnimation>(this)] {
    if (self) self->OnTransferCompleted();
  });
}

// Every flight lasts as long as the others, so the oldest in the queue is the one arriving.
void CurrencyTransferAnimation::OnTransferCompleted() {
  OnTransferCompletedEvent.Raise();
  if (_activeAnimations.empty()) return;
  const size_t index = _activeAnimations.front();
  _activeAnimations.erase(_activeAnimations.begin());
  if (rs::Transform* icon = sourcePool[index].Get()) icon->Object().SetActive(false);
}

}  // namespace game
