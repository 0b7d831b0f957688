/*
 * Checks that a log Capture records messages only during its own lifetime, and that several
 * captures can listen at once.
 */
#include "platform/log/log.h"

#include <gtest/gtest.h>

namespace {

TEST(Log, CaptureKeepsExactTextsAndLevelsWhileItLives) {
  rs::log::Info("before");
  rs::log::Capture outer;
  rs::log::Capture errorsOnly(rs::log::Level::Error);
  {
    rs::log::Capture inner;
    rs::log::Error("Somethings wrong here");
    rs::log::Info("level {}", 3);
    EXPECT_EQ(inner.Lines().size(), 2u);
  }
  rs::log::Warning("after");
  // The two lines the inner capture also saw, plus the warning logged after it ended.
  ASSERT_EQ(outer.Lines().size(), 3u);
  EXPECT_EQ(outer.Errors(), std::vector<std::string>{"Somethings wrong here"});
  EXPECT_EQ(outer.Count("level 3"), 1u);
  EXPECT_TRUE(outer.Contains("wrong"));
  EXPECT_FALSE(outer.Contains("before"));
  ASSERT_EQ(errorsOnly.Lines().size(), 1u);
  EXPECT_EQ(errorsOnly.Lines()[0].text, "Somethings wrong here");
}

}  // namespace
