#pragma once
// A handle on one running tween or delayed call. Handles are cheap values, safe to keep across
// frames: once the tween has ended (completed, killed, or dropped with its target) every
// operation on the handle does nothing and IsActive() is false.
//
// Settings (ease, delay, loops, relative, speed-based, clock) are read when the tween starts,
// that is after its delay; give them right after creating the tween:
//
//   tweens.Move(transform, {0, 2, 0}, 0.5f).SetEase(Ease::OutSine).SetDelay(0.5f)
//       .OnComplete([this] { Land(); });
#include "platform/core/ref.h"
#include "platform/tween/ease.h"

#include <cstdint>
#include <functional>

namespace rs::tween {

enum class LoopType : uint8_t {
  Restart,      // every loop runs from the start value again
  Yoyo,         // every other loop runs backwards
  Incremental,  // every loop starts where the last ended and adds the same change again
};

class TweenSystem;
struct TweenRecord;

class Tween {
 public:
  Tween() = default;

  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  // Total number of loops (a loop of a yoyo is one way); -1 loops for ever.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // The end value is a change from the start value read when the tween starts.
  Tween& SetRelative(bool relative = true);
  // The duration given is a speed in units (degrees for rotations) per second; the duration is
  // the distance at the start divided by it.
  Tween& SetSpeedBased(bool speedBased = true);
  // The real clock ignores the global time scale; the game clock (the default) follows it.
  Tween& SetUpdate(bool realClock);

  // Callbacks run on the main loop; none runs once the target is destroyed.
  Tween& OnStart(std::function<void()> callback);     // once, when the delay is over
  Tween& OnUpdate(std::function<void()> callback);    // after every update of the value
  Tween& OnComplete(std::function<void()> callback);  // once, after the last loop
  Tween& OnKill(std::function<void()> callback);      // once, when the tween ends in any way

  // Ends the tween where it stands; with `complete` it first jumps to the end value and runs
  // OnComplete. Both run OnKill.
  void Kill(bool complete = false);
  void Complete() { Kill(/*complete=*/true); }
  bool IsActive() const;

 private:
  friend class TweenSystem;
  Tween(TweenSystem& system, TweenRecord& record);
  TweenRecord* Record() const;

  // The record's address stays valid while the system lives (its pool never shrinks); the
  // generation tells whether it still holds this handle's tween.
  Ref<TweenSystem> _system;
  TweenRecord* _record = nullptr;
  uint32_t _generation = 0;
};

}  // namespace rs::tween
