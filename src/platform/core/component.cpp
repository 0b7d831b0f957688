/*
 * Passes a component's requests on to its object and world; enabling is reported and routines
 * start only while the object is active in the hierarchy.
 */
#include "platform/core/component.h"

#include <atomic>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"

namespace rs {

unsigned Component::NextKindSlot() {
  // KindSlot keeps the number for its type, so only uniqueness matters and relaxed order is
  // enough.
  static std::atomic<unsigned> next{0};
  return next.fetch_add(1, std::memory_order_relaxed);
}

Transform& Component::GetTransform() const { return _object->GetTransform(); }
World& Component::GetWorld() const { return _object->GetWorld(); }

bool Component::IsActiveAndEnabled() const { return _enabled && !_destroyed && _object->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  // The new flag is already stored, so it is kept even when the world is not told.
  if (_destroyed || !_object->ActiveInHierarchy() || _object->_inBatch) return;
  if (enabled)
    GetWorld().ActivateComponent(*this);
  else
    GetWorld().DeactivateComponent(*this, /*stopRoutines=*/false);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (_destroyed || !_object->ActiveInHierarchy()) return {};  // an inactive object runs no routines
  return GetWorld().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { GetWorld().Routines().Stop(handle); }
void Component::StopAllRoutines() { GetWorld().Routines().StopAll(*this); }

// Each base hook clears its own bit alone: from 7, Update leaves 6, so the other two stay set.
void Component::Update() { _hooks &= ~kUpdate; }
void Component::LateUpdate() { _hooks &= ~kLateUpdate; }
void Component::FixedUpdate() { _hooks &= ~kFixedUpdate; }

}  // namespace rs
