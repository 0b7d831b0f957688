/*
 * Setters look up the handle's pooled record and store one setting in it. When the lookup gives
 * null they skip the write and still return the handle, so a chain of calls works the same after
 * the tween has ended. TweenSystem reads the settings later, while Kill acts at once through
 * TweenSystem::End.
 */
#include "platform/tween/tween.h"

#include <algorithm>

#include "platform/tween/tween_system.h"

namespace rs::tween {

Tween::Tween(TweenSystem& system, TweenRecord& record)
    : _system(&system), _record(&record), _generation(record.generation) {}

TweenRecord* Tween::Record() const {
  // A reused record can be live again for another tween, so testing live alone would let an old
  // handle change it. The generation copied at creation tells the two apart.
  if (!_system || !_record || _record->generation != _generation || !_record->live) return nullptr;
  return _record;
}

bool Tween::IsActive() const {
  const TweenRecord* r = Record();
  // A record stays live until the system notices that its target is gone, so the target is asked
  // as well.
  return r && r->target.IsAlive();
}

Tween& Tween::SetEase(Ease ease) {
  if (TweenRecord* r = Record()) r->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (TweenRecord* r = Record()) r->delay = std::max(seconds, 0.0f);
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (TweenRecord* r = Record()) {
    // A negative count becomes -1 and 0 becomes 1, so at least one loop is played.
    r->loops = loops < 0 ? -1 : std::max(loops, 1);
    r->loopType = type;
  }
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (TweenRecord* r = Record()) r->relative = relative;
  return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
  if (TweenRecord* r = Record()) r->speedBased = speedBased;
  return *this;
}

Tween& Tween::SetUpdate(bool realClock) {
  if (TweenRecord* r = Record()) r->realClock = realClock;
  return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
  if (TweenRecord* r = Record()) r->onStart = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  if (TweenRecord* r = Record()) r->onUpdate = std::move(callback);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (TweenRecord* r = Record()) r->onComplete = std::move(callback);
  return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
  if (TweenRecord* r = Record()) r->onKill = std::move(callback);
  return *this;
}

void Tween::Kill(bool complete) {
  if (TweenRecord* r = Record()) _system->End(*r, complete);
}

}  // namespace rs::tween
