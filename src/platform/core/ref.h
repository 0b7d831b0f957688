#pragma once
// Generation-checked references. Every scene object, component and scene-scoped service is
// Tracked: it owns a slot in one process-wide table. A Ref remembers the slot and the
// generation it saw; when its target is destroyed the slot's generation moves on and every Ref
// to it reads empty from then on. Anything kept across frames holds a Ref, never a raw pointer.
#include <cstdint>
#include <type_traits>

namespace rs {

class Tracked {
 public:
  Tracked();
  virtual ~Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  // True until Untrack() or destruction; a destroyed scene object is untracked at once, while
  // its memory stays valid until the end of the frame.
  bool IsAlive() const;
  uint32_t Slot() const { return _slot; }
  uint32_t Generation() const { return _generation; }

 protected:
  // Ends every Ref to this object now. Idempotent.
  void Untrack();
  // Ends every Ref to this object now while it stays alive: Refs made from here on find it.
  void Renew();

 private:
  uint32_t _slot;
  uint32_t _generation;
};

// The slot and generation of a tracked object as they were when this was taken: it matches
// while that object lives and never again once it is destroyed. An empty one, taken from
// nothing, holds slot 0, which is never handed out, so it never matches. Ref, event
// subscriptions and tween targets each keep one.
class TrackedSlot {
 public:
  TrackedSlot() = default;
  explicit TrackedSlot(const Tracked& target) : _slot(target.Slot()), _generation(target.Generation()) {}

  bool IsEmpty() const { return _slot == 0; }
  bool Matches() const;
  // Empty, or still matching: for holders whose untracked entries never die.
  bool EmptyOrMatches() const { return IsEmpty() || Matches(); }
  bool operator==(const TrackedSlot& other) const = default;

 private:
  uint32_t _slot = 0;
  uint32_t _generation = 0;
};

template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  // From any object that is itself Tracked.
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*> && std::is_base_of_v<Tracked, U>>>
  Ref(U* target) {
    if (target) Bind(target, *target);
  }
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : _ptr(other.RawUnchecked()), _target(other.TargetSlot()) {}

  // A view of `owner` through one of its interfaces (T need not be Tracked itself).
  static Ref Of(T* view, const Tracked& owner) {
    Ref ref;
    if (view) ref.Bind(view, owner);
    return ref;
  }

  T* Get() const { return _ptr && _target.Matches() ? _ptr : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  void Reset() { *this = Ref(); }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

  T* RawUnchecked() const { return _ptr; }
  const TrackedSlot& TargetSlot() const { return _target; }

 private:
  void Bind(T* view, const Tracked& owner) {
    _ptr = view;
    _target = TrackedSlot(owner);
  }

  T* _ptr = nullptr;
  TrackedSlot _target;
};

}  // namespace rs
