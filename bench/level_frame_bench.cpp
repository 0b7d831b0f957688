// A real level frame, allocations first: Level_15's first stage fighting with its HUD on
// screen and the autoplay bot playing through the input system, its taps reaching the UI and
// the gun as a finger's would. The crowd and the player cannot die, so every run measures the
// same 600 frames after 29 s of warm-up. A warm frame must allocate nothing and fit in 2 ms on
// one core.
#include <benchmark/benchmark.h>

#include <vector>

#include "game/world/target/enemy.h"
#include "platform/input/input_system.h"
#include "support/alloc_counter.h"
#include "support/budget.h"
#include "support/level_fight.h"

namespace {

using rs::bench::LevelFight;

// Apart from the setup, so a profiler can be pointed at the measured frames alone
// (valgrind --tool=callgrind --toggle-collect='*MeasuredFrames*').
[[gnu::noinline]] int MeasuredFrames(benchmark::State& state, LevelFight& fight, double* cpuMilliseconds) {
  const rs::input::InputSystem& input = fight.GetWorld().System<rs::input::InputSystem>();
  int taps = 0;
  const double start = rs::bench::ThreadSeconds();
  for (auto _ : state) {
    fight.Frame();
    taps += input.PointerDown();
  }
  *cpuMilliseconds = (rs::bench::ThreadSeconds() - start) * 1e3 / static_cast<double>(state.iterations());
  return taps;
}

void BM_LevelFrameWithBot(benchmark::State& state) {
  LevelFight fight(LevelFight::Mode::Bot);
  const uint64_t start = rs::bench::AllocationCount();
  double milliseconds = 0.0;
  const int taps = MeasuredFrames(state, fight, &milliseconds);
  const double allocations = static_cast<double>(rs::bench::AllocationCount() - start);
  std::vector<game::Enemy*> enemies;
  fight.GetWorld().FindComponents(enemies);
  state.counters["allocs/frame"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
  state.counters["taps"] = taps;
  state.counters["enemies"] = static_cast<double>(enemies.size());
  const double perFrame = allocations / static_cast<double>(state.iterations());
  rs::bench::ReportBudget(state, {{"allocs/frame", perFrame, 0.0}, {"ms", milliseconds, 2.0}});
}
BENCHMARK(BM_LevelFrameWithBot)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
