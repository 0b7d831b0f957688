#pragma once
// A behaviour attached to a scene object. The world calls its hooks in a fixed order (see
// docs/architecture.md): OnCreate once at the object's first activation, OnEnable / OnDisable
// as it becomes active-and-enabled or stops being so, Start once before its first Update,
// Update, LateUpdate, FixedUpdate on physics steps, OnCollisionBegin, OnDestroy once at the end.
#include "platform/core/ref.h"
#include "platform/core/routine.h"

#include <cstdint>
#include <type_traits>

namespace rs {

namespace di {
class Resolver;
}

class SceneObject;
class Transform;
class World;
struct Collision;

class Component : public Tracked {
 public:
  Component() = default;
  ~Component() override = default;

  SceneObject& Object() const { return *_object; }
  Transform& GetTransform() const;
  World& GetWorld() const;

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // The object is active in the hierarchy and this component is enabled.
  bool IsActiveAndEnabled() const;
  bool IsDestroyed() const { return _destroyed; }

  // Routines run on this component's behalf and stop when its object is deactivated or
  // destroyed. Starting runs the routine at once up to its first wait.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  // The composition root of a scene is created before every other component of it.
  virtual bool IsCompositionRoot() const { return false; }
  // Receives services from the scene's container before OnCreate.
  virtual void Inject(di::Resolver&) {}

  // This component as a T, or null. For component types the answer is worked out once per
  // component and type and then kept, so the look-ups a frame makes by the thousand (the UI's
  // walk, GetComponent) cast nothing; interfaces that are not components are cast each time.
  template <typename T>
  T* As() const {
    if constexpr (std::is_same_v<std::remove_cv_t<T>, Component>) {
      return const_cast<Component*>(this);
    } else if constexpr (std::is_base_of_v<Component, T>) {
      const unsigned slot = KindSlot<std::remove_cv_t<T>>();
      if (slot >= 64) return dynamic_cast<T*>(const_cast<Component*>(this));
      const uint64_t bit = uint64_t(1) << slot;
      if (!(_kindsKnown & bit)) {
        _kindsKnown |= bit;
        if (dynamic_cast<T*>(const_cast<Component*>(this))) _kindsHeld |= bit;
      }
      return (_kindsHeld & bit) ? static_cast<T*>(const_cast<Component*>(this)) : nullptr;
    } else {
      return dynamic_cast<T*>(const_cast<Component*>(this));
    }
  }

 protected:
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The base versions of the three repeating hooks take the component off that hook's list
  // the first time they run, so components pay only for the hooks they override. An override
  // must not call them.
  virtual void Update();
  virtual void LateUpdate();
  virtual void FixedUpdate();
  virtual void OnCollisionBegin(const Collision&) {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class SceneObject;
  friend class World;
  friend class ComponentHooks;
  friend class RoutineScheduler;

  enum Hook : uint8_t { kUpdate = 1, kLateUpdate = 2, kFixedUpdate = 4 };
  // One bit per component type asked about through As, in the order types are first asked
  // about; types past the 64th are cast each time.
  static unsigned NextKindSlot();
  template <typename T>
  static unsigned KindSlot() {
    static const unsigned slot = NextKindSlot();
    return slot;
  }

  SceneObject* _object = nullptr;
  bool _enabled = true;
  bool _created = false;
  bool _enableCalled = false;
  bool _started = false;
  bool _startPending = false;
  bool _destroyed = false;
  uint8_t _hooks = kUpdate | kLateUpdate | kFixedUpdate;
  uint32_t _routineCount = 0;
  mutable uint64_t _kindsKnown = 0;  // As has asked whether this is a T for these slots
  mutable uint64_t _kindsHeld = 0;   // and the answer was yes for these
};

// Lets the physics and other systems deliver hooks without making them public.
class ComponentHooks {
 public:
  static void CollisionBegin(Component& c, const Collision& collision) { c.OnCollisionBegin(collision); }
};

}  // namespace rs
