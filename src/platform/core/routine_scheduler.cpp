/*
 * Runs routines for their owning components and decides when each continues. Start puts a routine
 * into a pooled RoutineState and runs it to its first wait; Arm records that wait in the state,
 * and ResumeDue later compares it with the clock. In a state, `top` is the outermost frame and
 * `leaf` the innermost one, where execution continues. Finish destroys the frames but leaves the
 * entry in the active list until Compact recycles it.
 */
#include "platform/core/routine_scheduler.h"

#include <algorithm>

#include "platform/core/clock.h"
#include "platform/core/component.h"

namespace rs {

// An ending child makes its parent the leaf and asks the loop in Resume for another turn. Without
// a continuation this was the outermost routine, so the whole state is finished.
void Routine::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
  promise_type& promise = h.promise();
  if (promise.continuation) {
    promise.state->leaf = promise.continuation;
    promise.state->handOver = true;
    return;
  }
  promise.state->finished = true;
}

// The child takes over the parent's state, so a wait armed at any depth lands in the one record
// ResumeDue looks at.
void Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
  RoutineState* state = parent.promise().state;
  child.promise().state = state;
  child.promise().continuation = parent;
  state->leaf = child;
  state->handOver = true;
}

void WaitAwaiter::await_suspend(Routine::Handle h) noexcept {
  RoutineState* state = h.promise().state;
  state->leaf = h;
  state->scheduler->Arm(*state, *this);
}

void RoutineScheduler::Arm(RoutineState& state, const WaitAwaiter& wait) {
  state.wait = wait.kind;
  // Remembered so that a next-frame or condition wait cannot end in the frame that armed it.
  state.frame = _clock.FrameCount();
  state.condition = wait.condition;
  state.context = wait.context;
  // Deadlines are absolute: a wait of 0.5 armed at game time 10.0 ends at 10.5.
  if (wait.kind == WaitKind::GameSeconds) state.until = _clock.GameTime() + wait.seconds;
  if (wait.kind == WaitKind::RealSeconds) state.until = _clock.RealTime() + wait.seconds;
}

RoutineScheduler::~RoutineScheduler() {
  for (RoutineState* state : _active)
    if (state->top) state->top.destroy();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  Routine::Handle top = routine.Release();
  if (!top) return {};
  RoutineState* state;
  if (_free.empty()) {
    _pool.push_back(std::make_unique<RoutineState>());
    state = _pool.back().get();
  } else {
    state = _free.back();
    _free.pop_back();
  }
  *state = RoutineState{};
  state->scheduler = this;
  // A reused state gets a new id, so a handle from its previous routine does not stop this one.
  state->id = _nextId++;
  state->owner = &owner;
  state->ownerRef = Ref<Component>(&owner);
  state->top = top;
  state->leaf = top;
  top.promise().state = state;
  _active.push_back(state);
  RoutineHandle handle{state->id};
  // Counted before the first resume, because a routine that ends without waiting is counted down
  // again inside it.
  owner._routineCount += 1;
  Resume(*state);
  return handle;
}

void RoutineScheduler::Resume(RoutineState& state) {
  state.running = true;
  state.wait = WaitKind::None;
  // A parent awaiting a child that ends without waiting takes three turns: parent, child, parent
  // again.
  do {
    state.handOver = false;
    state.leaf.resume();
  } while (state.handOver);
  state.running = false;
  if (state.finished || state.stopRequested) Finish(state);
}

void RoutineScheduler::Finish(RoutineState& state) {
  if (state.running) {
    state.stopRequested = true;  // destroyed once it suspends
    return;
  }
  if (!state.top) return;
  // Child routines are held by the frames that await them, so destroying the top frame takes the
  // whole chain with it.
  state.top.destroy();
  state.top = {};
  state.finished = true;
  if (state.owner && state.ownerRef) state.owner->_routineCount -= 1;
  // The entry is not erased here, since a caller may be walking the active list.
  _needsCompact = true;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  for (RoutineState* state : _active)
    if (state->id == handle.id && state->top) {
      Finish(*state);
      return;
    }
}

void RoutineScheduler::StopAll(Component& owner) {
  if (owner._routineCount == 0) return;
  for (RoutineState* state : _active)
    if (state->owner == &owner && state->top) Finish(*state);
}

void RoutineScheduler::ResumeDue(RoutinePhase phase) {
  const bool endOfFrame = phase == RoutinePhase::EndOfFrame;
  const size_t count = _active.size();  // routines started meanwhile wait for the next pass
  for (size_t i = 0; i < count; ++i) {
    RoutineState& state = *_active[i];
    if (!state.top || state.running) continue;
    if (!state.ownerRef) {  // the owner went away without stopping its routines
      state.owner = nullptr;
      Finish(state);
      continue;
    }
    bool due = false;
    switch (state.wait) {
      case WaitKind::None:
        break;
      case WaitKind::EndOfFrame:
        due = endOfFrame;
        break;
      case WaitKind::NextFrame:
        // Armed in frame 7, this is due in the first ordinary pass of frame 8 or later.
        due = !endOfFrame && _clock.FrameCount() > state.frame;
        break;
      case WaitKind::GameSeconds:
        due = !endOfFrame && _clock.GameTime() >= state.until;
        break;
      case WaitKind::RealSeconds:
        due = !endOfFrame && _clock.RealTime() >= state.until;
        break;
      case WaitKind::Condition:
        due = !endOfFrame && _clock.FrameCount() > state.frame && state.condition(state.context);
        break;
    }
    if (due) Resume(state);
  }
  if (_needsCompact) Compact();
}

void RoutineScheduler::Compact() {
  _needsCompact = false;
  auto done = [this](RoutineState* s) {
    // The test also recycles: remove_if applies it once per entry, so a finished state enters the
    // free list once.
    if (s->top) return false;
    _free.push_back(s);
    return true;
  };
  _active.erase(std::remove_if(_active.begin(), _active.end(), done), _active.end());
}

size_t RoutineScheduler::RunningCount() const {
  return static_cast<size_t>(std::count_if(_active.begin(), _active.end(), [](RoutineState* s) { return s->top; }));
}

}  // namespace rs
