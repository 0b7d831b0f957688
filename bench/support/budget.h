#pragma once
// A benchmark's budget, printed beside its figures: the label says the target and whether this
// run met it, so a figure that slips shows in the output of the run itself.
#include <cstdio>
#include <ctime>
#include <string>

#include <benchmark/benchmark.h>

namespace rs::bench {

// `what` names the measure and its unit, e.g. "allocs/frame" or "us".
inline void ReportBudget(benchmark::State& state, const std::string& what, double value, double atMost) {
  char figure[64];
  std::snprintf(figure, sizeof figure, "%g", atMost);
  state.SetLabel(std::string(value <= atMost ? "met" : "MISSED") + ": " + what + " <= " + figure);
}

// CPU time of the calling thread, for a budget in time: on a shared machine the wall clock
// counts other work too.
inline double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace rs::bench
