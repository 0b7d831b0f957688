#pragma once
// Keeps the running routines of a world and resumes each when its wait is over.
#include "platform/core/ref.h"
#include "platform/core/routine.h"

#include <memory>
#include <vector>

namespace rs {

class Clock;
class Component;
// The two points of a frame where routines resume: the ordinary phase after Update, and the
// end-of-frame phase after LateUpdate.
enum class RoutinePhase { AfterUpdate, EndOfFrame };

class RoutineScheduler;

struct RoutineState {
  RoutineScheduler* scheduler = nullptr;
  uint32_t id = 0;
  Component* owner = nullptr;
  Ref<Component> ownerRef;
  Routine::Handle top;
  std::coroutine_handle<> leaf;
  WaitKind wait = WaitKind::None;
  double until = 0.0;
  uint64_t frame = 0;
  bool (*condition)(void*) = nullptr;
  void* context = nullptr;
  bool running = false;
  bool finished = false;
  bool stopRequested = false;
  bool handOver = false;  // a child started or ended: the scheduler resumes `leaf` next
};

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Clock& clock) : _clock(clock) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  RoutineHandle Start(Component& owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAll(Component& owner);
  // Resumes every routine whose wait is over in `phase`.
  void ResumeDue(RoutinePhase phase);
  size_t RunningCount() const;

  const Clock& GetClock() const { return _clock; }
  void Arm(RoutineState& state, const WaitAwaiter& wait);

 private:
  void Resume(RoutineState& state);
  void Finish(RoutineState& state);
  void Compact();

  const Clock& _clock;
  std::vector<RoutineState*> _active;
  std::vector<std::unique_ptr<RoutineState>> _pool;
  std::vector<RoutineState*> _free;
  uint32_t _nextId = 1;
  bool _needsCompact = false;
};

}  // namespace rs
