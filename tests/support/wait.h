#pragma once
// A bounded wait for tests: steps the scene until a condition holds, at most `limit` times, so a
// condition that never comes fails the test at once instead of hanging it until CTest's timeout.
#include <gtest/gtest.h>

#include <string>

namespace rs::testing {

// True once `done()` holds; false, with a failure naming `what`, when `limit` steps pass first.
template <typename Done, typename Step>
bool StepUntil(Done&& done, int limit, Step&& step, const std::string& what) {
  for (int i = 0; i < limit; ++i) {
    if (done()) return true;
    step();
  }
  if (done()) return true;
  ADD_FAILURE() << "still waiting for " << what << " after " << limit << " steps";
  return false;
}

}  // namespace rs::testing
