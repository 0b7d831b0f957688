#pragma once
// The one tween engine of a world. Add it once (world.AddSystem<TweenSystem>()) and reach it
// with world.System<TweenSystem>(). It advances every tween and delayed call once per frame
// after the routines, on the game clock (scaled) or the real clock, as each tween asks.
//
//  - Start values are read when a tween starts, after its delay, so a tween queued behind
//    another begins where the first left the target.
//  - A tween created before the tween phase of a frame advances by that frame's time; one
//    created by a tween callback waits for the next frame.
//  - A tween whose target, or a delayed call whose owner, is destroyed is dropped silently:
//    none of its callbacks ever runs.
//  - KillTweensOf ends a target's tweens where they stand, without completing them. Delayed
//    calls are not tweens of their owner: they end on their own handle only.
//  - Records are pooled: once the pool has grown to the peak number of tweens, creating and
//    running tweens allocates nothing beyond what the callbacks themselves capture.
#include "platform/core/ref.h"
#include "platform/core/world_system.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_record.h"
#include "platform/tween/tween_target.h"

#include <deque>
#include <functional>
#include <vector>

namespace rs::tween {

// The clock a delayed call counts on: the game clock (stretches with the time scale, stops at
// scale 0) or the real clock.
enum class TweenClock { Game, Real };

class TweenSystem final : public WorldSystem, public Tracked {
 public:
  TweenSystem() = default;
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;

  // World position, whole or one axis.
  Tween Move(Transform& transform, const glm::vec3& end, float duration);
  Tween MoveX(Transform& transform, float end, float duration);
  Tween MoveY(Transform& transform, float end, float duration);
  Tween MoveZ(Transform& transform, float end, float duration);
  Tween MoveLocal(Transform& transform, const glm::vec3& end, float duration);

  // Rotations the shortest way, to a quaternion or to Euler angles in degrees.
  Tween Rotate(Transform& transform, const glm::quat& end, float duration);
  Tween Rotate(Transform& transform, const glm::vec3& endEuler, float duration);
  Tween RotateLocal(Transform& transform, const glm::quat& end, float duration);
  Tween RotateLocal(Transform& transform, const glm::vec3& endEuler, float duration);
  // Adds Euler angles in degrees to the world rotation, in world axes, turning as far as they
  // say (1440 about z is four whole turns).
  Tween RotateBy(Transform& transform, const glm::vec3& euler, float duration);

  // Local scale, whole or one axis.
  Tween Scale(Transform& transform, const glm::vec3& end, float duration);
  Tween ScaleX(Transform& transform, float end, float duration);
  Tween ScaleY(Transform& transform, float end, float duration);
  Tween ScaleZ(Transform& transform, float end, float duration);

  // Swings out along `punch` and back `vibrato` times with shrinking swings, the backward
  // ones scaled by `elasticity` (0..1); ends exactly at the start value.
  Tween PunchLocalPosition(Transform& transform, const glm::vec3& punch, float duration, int vibrato = 10,
                           float elasticity = 1.0f);
  Tween PunchScale(Transform& transform, const glm::vec3& punch, float duration, int vibrato = 10,
                   float elasticity = 1.0f);

  // Any float: the getter is read once at the start, the setter called on every update.
  Tween To(TweenTarget target, std::function<float()> getter, std::function<void(float)> setter, float end,
           float duration);

  // Calls `callback` after `seconds` on `clock` unless `owner` is destroyed first.
  Tween DelayedCall(float seconds, std::function<void()> callback, TweenTarget owner = {},
                    TweenClock clock = TweenClock::Game);

  // Ends every tween of the target where it stands (OnKill runs, OnComplete does not).
  // Returns how many ended.
  int KillTweensOf(const TweenTarget& target);
  bool IsTweening(const TweenTarget& target) const;
  // Tweens and delayed calls still running.
  size_t ActiveCount() const;

  // Advances every tween by one frame of each clock. The world calls it after the routines.
  void Advance(float gameSeconds, float realSeconds);
  void AfterRoutines(World& world) override;

 private:
  friend class Tween;

  TweenRecord& Create(TweenTarget target, Transform* transform, Property property, float duration);
  Tween Handle(TweenRecord& record) { return Tween(*this, record); }
  // A tween of `property` to `end`: a whole vector, a rotation, or one axis of a vector.
  Tween VectorTween(Transform& transform, Property property, const glm::vec3& end, float duration);
  Tween TurnTween(Transform& transform, Property property, const glm::quat& end, float duration);
  Tween AxisTween(Transform& transform, Property property, int axis, float end, float duration);
  Tween Punch(Transform& transform, Property property, const glm::vec3& punch, float duration, int vibrato,
              float elasticity);
  void Step(TweenRecord& record, float seconds);
  void Begin(TweenRecord& record);
  void Play(TweenRecord& record);
  void NextLoop(TweenRecord& record);
  void Finish(TweenRecord& record, bool completed);
  void End(TweenRecord& record, bool complete);
  void Drop(TweenRecord& record);
  void Compact();

  std::deque<TweenRecord> _records;   // stable addresses: callbacks may create tweens
  std::vector<TweenRecord*> _active;  // in creation order
  std::vector<TweenRecord*> _free;
  bool _needsCompact = false;
};

}  // namespace rs::tween
