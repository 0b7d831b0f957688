// The upgrade screen's cost over the busiest fight of the shipped levels: Level_15's first
// stage with its crowd walking and fighting, headless, once as it is and once with the screen
// open over it and a slot held, a coin flying every frame. To compare like with like the world
// behind the screen is kept at full speed (the screen alone would slow it to a tenth, which is
// cheaper). The player cannot die, and the held part's price is out of reach, so the hold never
// ends. Each iteration is one 1/60 s frame.
#include <benchmark/benchmark.h>

#include "support/alloc_counter.h"
#include "support/level_fight.h"

namespace {

using rs::bench::LevelFight;

// Apart from the setup, so a profiler can be pointed at the measured frames alone
// (valgrind --tool=callgrind --toggle-collect='*MeasuredFrames*').
[[gnu::noinline]] size_t MeasuredFrames(benchmark::State& state, LevelFight& fight) {
  size_t coins = 0;
  for (auto _ : state) {
    fight.Frame();
    coins += fight.CoinsInFlight();
  }
  return coins;
}

void Run(benchmark::State& state, LevelFight::Mode mode) {
  LevelFight fight(mode);
  const int32_t money = fight.Money();
  const uint64_t start = rs::bench::AllocationCount();
  const size_t coins = MeasuredFrames(state, fight);
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(rs::bench::AllocationCount() - start), benchmark::Counter::kAvgIterations);
  state.counters["coins spent/frame"] =
      benchmark::Counter(static_cast<double>(money - fight.Money()), benchmark::Counter::kAvgIterations);
  state.counters["coins in flight"] =
      benchmark::Counter(static_cast<double>(coins), benchmark::Counter::kAvgIterations);
}

void BM_LevelFight(benchmark::State& state) { Run(state, LevelFight::Mode::Plain); }
void BM_LevelFightUpgradeScreenHeld(benchmark::State& state) { Run(state, LevelFight::Mode::UpgradeScreenHeld); }

// The same 10 s of fight each run, so the two compare frame for frame.
BENCHMARK(BM_LevelFight)->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelFightUpgradeScreenHeld)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
