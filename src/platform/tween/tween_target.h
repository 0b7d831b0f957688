#pragma once
// What a tween or delayed call animates or belongs to: an identity (what KillTweensOf matches)
// and a tracked owner whose destruction drops the tween silently. A transform's owner is its
// scene object; a material or image value can name its own identity and the component that
// owns it. An empty target has no owner and never dies.
#include "platform/core/ref.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"

namespace rs::tween {

class TweenTarget {
 public:
  TweenTarget() = default;
  TweenTarget(const Tracked& tracked) : TweenTarget(&tracked, tracked) {}
  TweenTarget(const Transform& transform) : TweenTarget(&transform, transform.Object()) {}
  TweenTarget(const void* identity, const Tracked& owner) : _identity(identity), _owner(owner) {}

  const void* Identity() const { return _identity; }
  bool IsAlive() const { return _owner.EmptyOrMatches(); }
  bool operator==(const TweenTarget& other) const = default;

 private:
  const void* _identity = nullptr;
  TrackedSlot _owner;  // empty without an owner
};

}  // namespace rs::tween
