#pragma once
// A benchmark's budget, printed beside its figures: the label says the target and whether this
// run met it, so a figure that slips shows in the output of the run itself.
#include <cstdio>
#include <string>

#include <benchmark/benchmark.h>

namespace rs::bench {

// `what` names the measure and its unit, e.g. "allocs/frame" or "us".
inline void ReportBudget(benchmark::State& state, const std::string& what, double value, double atMost) {
  char figure[64];
  std::snprintf(figure, sizeof figure, "%g", atMost);
  state.SetLabel(std::string(value <= atMost ? "met" : "MISSED") + ": " + what + " <= " + figure);
}

}  // namespace rs::bench
