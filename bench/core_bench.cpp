// The frame loop's own cost: many components with empty per-frame hooks, an event raise, and
// the heap traffic of a steady frame with waiting routines.
#include <benchmark/benchmark.h>

#include "platform/core/event.h"
#include "platform/core/world.h"
#include "support/alloc_counter.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Empty : public rs::Component {
 protected:
  void Update() override {}
};

// Both routines loop forever, so a waiter never runs out of work. EveryFrame resumes on each
// frame, while Sleep stays suspended for about 30 frames at a time (0.5 s at 1/60 s a frame).
class Waiter : public rs::Component {
 protected:
  void Start() override {
    StartRoutine(EveryFrame());
    StartRoutine(Sleep());
  }

 private:
  rs::Routine EveryFrame() {
    for (;;) co_await rs::NextFrame();
  }
  rs::Routine Sleep() {
    for (;;) co_await rs::WaitSeconds(0.5);
  }
};

void BM_FrameOf5000ObjectsWith2EmptyUpdates(benchmark::State& state) {
  rs::World world;
  for (int i = 0; i < 5000; ++i) {
    rs::SceneObject& o = world.CreateObject("object");
    o.AddComponent<Empty>();
    o.AddComponent<Empty>();
  }
  for (int i = 0; i < 3; ++i) world.Frame(kFrame);  // Start hooks and first-frame lists done
  // The baseline is read after setup and warm-up, so creating 5000 objects and 10000 components
  // stays out of the count. kAvgIterations divides the difference by the iterations run.
  const uint64_t start = rs::bench::AllocationCount();
  for (auto _ : state) world.Frame(kFrame);
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(rs::bench::AllocationCount() - start), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FrameOf5000ObjectsWith2EmptyUpdates)->Unit(benchmark::kMicrosecond);

struct Listener {
  int sum = 0;
  void OnValue(int v) { sum += v; }
};

void BM_RaiseEventWith10Subscribers(benchmark::State& state) {
  rs::Event<int> event;
  Listener listeners[10];
  for (Listener& l : listeners) event.Subscribe(&l, &Listener::OnValue);
  int value = 0;
  const uint64_t start = rs::bench::AllocationCount();
  for (auto _ : state) {
    // The argument changes on each raise, and the clobber after it makes the compiler treat memory
    // as read and written, so the listeners' sums must really be stored.
    event.Raise(++value);
    benchmark::ClobberMemory();
  }
  state.counters["allocs/raise"] =
      benchmark::Counter(static_cast<double>(rs::bench::AllocationCount() - start), benchmark::Counter::kAvgIterations);
  benchmark::DoNotOptimize(listeners[9].sum);
}
BENCHMARK(BM_RaiseEventWith10Subscribers);

void BM_SteadyFrameWith100WaitingRoutines(benchmark::State& state) {
  rs::World world;
  for (int i = 0; i < 50; ++i) world.CreateObject("waiter").AddComponent<Waiter>();  // two routines each
  // Sixty frames are about one second, roughly two of Sleep's waits, so both routines have
  // suspended and resumed before counting starts.
  for (int i = 0; i < 60; ++i) world.Frame(kFrame);
  const uint64_t start = rs::bench::AllocationCount();
  for (auto _ : state) world.Frame(kFrame);
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(rs::bench::AllocationCount() - start), benchmark::Counter::kAvgIterations);
  // Neither routine returns, so 50 waiters with two each should report 100 here; a lower number
  // would mean the benchmark measured less work than its name says.
  state.counters["routines"] = static_cast<double>(world.Routines().RunningCount());
}
BENCHMARK(BM_SteadyFrameWith100WaitingRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace
