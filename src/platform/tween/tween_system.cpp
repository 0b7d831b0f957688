/*
 * Creates tweens in reused records and advances them once per frame. Create puts a record in
 * _active; Advance then takes each live one through Step, which waits out the delay, calls Begin
 * once and lets Play write the value. A tween ends through Finish, which runs callbacks, or
 * through Drop, which runs none because its target is gone. Both only mark the record dead, and
 * Compact returns it to _free after the frame's loop, so callbacks may start and kill tweens while
 * the lists are being walked.
 */
#include "platform/tween/tween_system.h"

#include <algorithm>

#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/tween/property.h"

namespace rs::tween {
namespace {

// Every callback goes through here: none runs once the target is gone.
void Call(const TweenRecord& r, const std::function<void()>& callback) {
  if (callback && r.target.IsAlive()) callback();
}

}  // namespace

TweenRecord& TweenSystem::Create(TweenTarget target, Transform* transform, Property property, float duration) {
  TweenRecord* record;
  if (_free.empty()) {
    record = &_records.emplace_back();
  } else {
    record = _free.back();
    _free.pop_back();
  }
  // The generation outlives the reset; starting again from 1 could make an old handle match the
  // new tween.
  const uint32_t generation = record->generation;
  *record = TweenRecord{};
  record->generation = generation;
  record->live = true;
  record->target = target;
  record->transform = transform;
  record->property = property;
  // For a speed-based tween this is the speed until Begin converts it, so a negative speed arrives
  // there as 0.
  record->duration = std::max(duration, 0.0f);
  record->ease = DefaultEase();
  _active.push_back(record);
  return *record;
}

Tween TweenSystem::Move(Transform& transform, const glm::vec3& end, float duration) {
  return VectorTween(transform, Property::Position, end, duration);
}

Tween TweenSystem::VectorTween(Transform& transform, Property property, const glm::vec3& end, float duration) {
  TweenRecord& r = Create(transform, &transform, property, duration);
  r.to = end;
  return Handle(r);
}

Tween TweenSystem::TurnTween(Transform& transform, Property property, const glm::quat& end, float duration) {
  TweenRecord& r = Create(transform, &transform, property, duration);
  r.qTo = glm::normalize(end);
  return Handle(r);
}

Tween TweenSystem::AxisTween(Transform& transform, Property property, int axis, float end, float duration) {
  TweenRecord& r = Create(transform, &transform, property, duration);
  // The axis must be 0, 1 or 2, giving the bits 1, 2 and 4 of Axes. The other parts of the end
  // stay 0 and are masked out.
  r.axes = static_cast<uint8_t>(1 << axis);
  r.to[axis] = end;
  return Handle(r);
}

Tween TweenSystem::MoveX(Transform& t, float end, float duration) {
  return AxisTween(t, Property::Position, 0, end, duration);
}
Tween TweenSystem::MoveY(Transform& t, float end, float duration) {
  return AxisTween(t, Property::Position, 1, end, duration);
}
Tween TweenSystem::MoveZ(Transform& t, float end, float duration) {
  return AxisTween(t, Property::Position, 2, end, duration);
}

Tween TweenSystem::MoveLocal(Transform& transform, const glm::vec3& end, float duration) {
  return VectorTween(transform, Property::LocalPosition, end, duration);
}

Tween TweenSystem::Rotate(Transform& transform, const glm::quat& end, float duration) {
  return TurnTween(transform, Property::Rotation, end, duration);
}
Tween TweenSystem::Rotate(Transform& transform, const glm::vec3& endEuler, float duration) {
  // The angles become a single orientation here, so full turns are lost: 370 degrees about one
  // axis ends as 10. RotateBy keeps them.
  return Rotate(transform, QuatFromEuler(endEuler), duration);
}

Tween TweenSystem::RotateLocal(Transform& transform, const glm::quat& end, float duration) {
  return TurnTween(transform, Property::LocalRotation, end, duration);
}
Tween TweenSystem::RotateLocal(Transform& transform, const glm::vec3& endEuler, float duration) {
  return RotateLocal(transform, QuatFromEuler(endEuler), duration);
}

Tween TweenSystem::RotateBy(Transform& transform, const glm::vec3& euler, float duration) {
  return VectorTween(transform, Property::RotationBy, euler, duration);
}

Tween TweenSystem::Scale(Transform& transform, const glm::vec3& end, float duration) {
  return VectorTween(transform, Property::Scale, end, duration);
}
Tween TweenSystem::ScaleX(Transform& t, float end, float duration) {
  return AxisTween(t, Property::Scale, 0, end, duration);
}
Tween TweenSystem::ScaleY(Transform& t, float end, float duration) {
  return AxisTween(t, Property::Scale, 1, end, duration);
}
Tween TweenSystem::ScaleZ(Transform& t, float end, float duration) {
  return AxisTween(t, Property::Scale, 2, end, duration);
}

Tween TweenSystem::Punch(Transform& transform, Property property, const glm::vec3& punch, float duration, int vibrato,
                         float elasticity) {
  TweenRecord& r = Create(transform, &transform, property, duration);
  r.to = punch;
  r.vibrato = vibrato;
  r.elasticity = elasticity;
  return Handle(r);
}
Tween TweenSystem::PunchLocalPosition(Transform& t, const glm::vec3& punch, float duration, int vibrato,
                                      float elasticity) {
  return Punch(t, Property::PunchLocalPosition, punch, duration, vibrato, elasticity);
}
Tween TweenSystem::PunchScale(Transform& t, const glm::vec3& punch, float duration, int vibrato, float elasticity) {
  return Punch(t, Property::PunchScale, punch, duration, vibrato, elasticity);
}

Tween TweenSystem::To(TweenTarget target, std::function<float()> getter, std::function<void(float)> setter, float end,
                      float duration) {
  TweenRecord& r = Create(target, nullptr, Property::Float, duration);
  r.getter = std::move(getter);
  r.setter = std::move(setter);
  r.to.x = end;
  return Handle(r);
}

Tween TweenSystem::DelayedCall(float seconds, std::function<void()> callback, TweenTarget owner, TweenClock clock) {
  // The wait is the duration of a tween that animates nothing, and the callback is its completion.
  // Completing the handle early therefore runs the callback at once, and killing it without
  // completing cancels the call.
  TweenRecord& r = Create(owner, nullptr, Property::Call, seconds);
  r.onComplete = std::move(callback);
  r.realClock = clock == TweenClock::Real;
  return Handle(r);
}

int TweenSystem::KillTweensOf(const TweenTarget& target) {
  if (!target.IsAlive()) return 0;  // its tweens are dropped on their next step
  int killed = 0;
  const size_t count = _active.size();  // tweens an OnKill starts are not this call's business
  // Walks by index because an OnKill that starts a tween can make _active reallocate, which would
  // break iterators.
  for (size_t i = 0; i < count; ++i) {
    TweenRecord& r = *_active[i];
    // Delayed calls owned by the target are left running. A tween already ended by an earlier
    // OnKill in this loop is not counted.
    if (!r.live || r.property == Property::Call || !(r.target == target)) continue;
    ++killed;
    End(r, /*complete=*/false);
  }
  return killed;
}

// A tween still waiting out its delay counts as well.
bool TweenSystem::IsTweening(const TweenTarget& target) const {
  return target.IsAlive() && std::any_of(_active.begin(), _active.end(), [&](const TweenRecord* r) {
           return r->live && r->property != Property::Call && r->target == target;
         });
}

// Unlike IsTweening this includes delayed calls. Tweens whose target has died are left out even
// before their next step drops them.
size_t TweenSystem::ActiveCount() const {
  return static_cast<size_t>(std::count_if(_active.begin(), _active.end(),
                                           [](const TweenRecord* r) { return r->live && r->target.IsAlive(); }));
}

void TweenSystem::AfterRoutines(World& world) {
  const Clock& clock = world.GetClock();
  Advance(clock.DeltaTime(), clock.RealDeltaTime());
}

void TweenSystem::Advance(float gameSeconds, float realSeconds) {
  const size_t count = _active.size();  // tweens created by callbacks start next frame
  for (size_t i = 0; i < count; ++i) {
    TweenRecord& r = *_active[i];
    if (r.live) Step(r, r.realClock ? realSeconds : gameSeconds);
  }
  // Has to wait until the loop is over: removing entries earlier would shift the indices, and a
  // freed record could be reused while its callbacks are still running.
  if (_needsCompact) Compact();
}

void TweenSystem::Step(TweenRecord& r, float seconds) {
  if (!r.target.IsAlive()) return Drop(r);
  if (!r.started) {
    r.elapsed += seconds;
    if (r.elapsed < r.delay) return;
    // Time beyond the delay counts towards the first loop: with a delay of 0.5 and 0.53 elapsed,
    // the tween starts 0.03 seconds in.
    seconds = r.elapsed - r.delay;
    Begin(r);
    // OnStart may have killed the tween.
    if (!r.live) return;
  }
  r.loopTime += seconds;
  Play(r);
}

void TweenSystem::Begin(TweenRecord& r) {
  // Set before OnStart runs, so a callback that completes the tween does not begin it a second
  // time.
  r.started = true;
  ReadStart(r);
  if (r.speedBased && r.property != Property::Call) {
    const float speed = r.duration;
    if (speed > 0.0f) {
      // Needs the start and the resolved end from ReadStart. A distance of 6 at speed 2 gives 3
      // seconds, and a distance of 0 ends the tween at once.
      r.duration = Distance(r) / speed;
    } else {
      log::Error("A speed-based tween needs a positive speed, got {}; it ends at once", speed);
      r.duration = 0.0f;
    }
  }
  Call(r, r.onStart);
}

void TweenSystem::Play(TweenRecord& r) {
  // Every loop end that falls inside this frame's time.
  while (r.duration <= 0.0f || r.loopTime >= r.duration) {
    // With a duration of 0.5, 3 loops and a loopTime of 1.2, two loops are counted off and 0.2 is
    // left, so the third is drawn at p = 0.4.
    r.completedLoops += 1;
    // A zero duration ends here even when set to loop for ever, since subtracting it would never
    // bring loopTime down.
    if (r.duration <= 0.0f || (r.loops > 0 && r.completedLoops >= r.loops)) {
      // A yoyo whose last loop runs backwards ends on its start value.
      Apply(r, r.forward ? 1.0f : 0.0f);
      Call(r, r.onUpdate);
      if (r.live) Finish(r, /*completed=*/true);
      return;
    }
    r.loopTime -= r.duration;
    NextLoop(r);
  }
  const float p = r.loopTime / r.duration;
  // Progress is mirrored before easing, so a backward loop retraces the forward curve in reverse.
  Apply(r, Evaluate(r.ease, r.forward ? p : 1.0f - p));
  Call(r, r.onUpdate);
}

void TweenSystem::NextLoop(TweenRecord& r) {
  if (r.loopType == LoopType::Incremental)
    StepIncrement(r);
  else if (r.loopType == LoopType::Yoyo)
    r.forward = !r.forward;
}

void TweenSystem::End(TweenRecord& r, bool complete) {
  if (!r.live) return;
  if (!r.target.IsAlive()) return Drop(r);
  if (!complete) return Finish(r, /*completed=*/false);
  // Completing during the delay still has to read the start and run OnStart.
  if (!r.started) {
    Begin(r);
    if (!r.live) return;
  }
  // Steps through the loops left without drawing them, so that a yoyo's direction and an
  // incremental tween's end come out right. With 4 loops and 1 completed it advances twice, and
  // the last loop's end is applied below. An endless tween skips this and ends with its current
  // loop.
  while (r.loops > 0 && r.completedLoops + 1 < r.loops) {
    r.completedLoops += 1;
    NextLoop(r);
  }
  r.completedLoops = std::max(r.completedLoops, r.loops);
  Apply(r, r.forward ? 1.0f : 0.0f);
  Call(r, r.onUpdate);
  if (r.live) Finish(r, /*completed=*/true);
}

void TweenSystem::Finish(TweenRecord& r, bool completed) {
  // Dead before any callback runs, so a callback that kills it again changes nothing.
  r.live = false;
  // Handles stop matching from here, so inside OnComplete and OnKill the tween already counts as
  // ended.
  r.generation += 1;
  _needsCompact = true;
  if (completed) Call(r, r.onComplete);
  // Still intact even if OnComplete started new tweens, because this record is not in _free until
  // Compact runs.
  Call(r, r.onKill);
}

void TweenSystem::Drop(TweenRecord& r) {
  r.live = false;
  r.generation += 1;
  _needsCompact = true;
}

void TweenSystem::Compact() {
  _needsCompact = false;
  // The remaining tweens keep their order, which is the order in which they are stepped.
  std::erase_if(_active, [this](TweenRecord* r) {
    if (r->live) return false;
    // Release what the callbacks captured now, not when the record is reused.
    r->getter = nullptr;
    r->setter = nullptr;
    r->onStart = nullptr;
    r->onUpdate = nullptr;
    r->onComplete = nullptr;
    r->onKill = nullptr;
    _free.push_back(r);
    return true;
  });
}

}  // namespace rs::tween
