/*
 * Covers the RS_CHECK macros, which log a formatted message when their condition is false, and
 * whose returning forms also leave the calling function. ExpectFaults has to be alive wherever a
 * check is made to fail, or a checked build stops there; Capture collects the messages for
 * comparison.
 */
#include "platform/log/check.h"

#include <gtest/gtest.h>

namespace {

int Described(int& calls) { return ++calls; }

void ReturnsEarly(bool fine, int& reached) {
  RS_CHECK_OR_RETURN(fine, "not fine");
  ++reached;
}

int ValueOrFallback(const int* value) {
  RS_CHECK_OR_RETURN_VALUE(value, -1, "no value");
  return *value;
}

TEST(Check, AFailedCheckLogsItsTextOnceAndAPassingOneFormatsNothing) {
  rs::log::ExpectFaults expected;
  rs::log::Capture capture;
  int calls = 0;
  RS_CHECK(calls == 0, "call {}", Described(calls));
  EXPECT_EQ(calls, 0) << "the message of a passing check is never built";
  // The condition sees calls at 0 and fails, and only then does building the message raise it to
  // 1.
  RS_CHECK(calls == 1, "call {}", Described(calls));
  EXPECT_EQ(capture.Errors(), std::vector<std::string>{"call 1"});
}

TEST(Check, TheReturningFormsLeaveTheFunctionOnlyWhenTheCheckFails) {
  rs::log::ExpectFaults expected;
  rs::log::Capture capture;
  int reached = 0;
  ReturnsEarly(true, reached);
  ReturnsEarly(false, reached);
  EXPECT_EQ(reached, 1);
  const int seven = 7;
  EXPECT_EQ(ValueOrFallback(&seven), 7);
  EXPECT_EQ(ValueOrFallback(nullptr), -1);
  EXPECT_EQ(capture.Errors(), (std::vector<std::string>{"not fine", "no value"}));
}

TEST(Check, OnlyACheckedBuildStopsAndNotWhileAFaultIsExpected) {
#ifdef NDEBUG
  EXPECT_FALSE(rs::log::FaultsStop()) << "a player's Release run goes on";
#else
  EXPECT_TRUE(rs::log::FaultsStop());
  // Stands outside the scope of any ExpectFaults, which would keep the failing check from stopping
  // the process.
  EXPECT_DEATH(RS_CHECK(false, "wired wrong"), "checked builds stop here");
#endif
  {
    rs::log::ExpectFaults expected;
    EXPECT_FALSE(rs::log::FaultsStop());
  }
}

}  // namespace
