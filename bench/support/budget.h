#pragma once
// A benchmark's budget, printed beside its figures: the label says the target and whether this
// run met it, so a figure that slips shows in the output of the run itself.
#include <cstdio>
#include <ctime>
#include <initializer_list>
#include <string>

#include <benchmark/benchmark.h>

namespace rs::bench {

struct Budget {
  const char* what;  // the measure and its unit, e.g. "allocs/frame" or "ms"
  double value;
  double atMost;
};

// "met" when every budget holds, else "MISSED", then each budget.
inline void ReportBudget(benchmark::State& state, std::initializer_list<Budget> budgets) {
  bool met = true;
  std::string label;
  for (const Budget& b : budgets) {
    met = met && b.value <= b.atMost;
    char figure[96];
    std::snprintf(figure, sizeof figure, ", %s <= %g", b.what, b.atMost);
    label += figure;
  }
  state.SetLabel((met ? "met" : "MISSED") + label);
}

// CPU time of the calling thread, for a budget in time: on a shared machine the wall clock
// counts other work too.
inline double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace rs::bench
