// Test entry: the console log stays quiet; tests read lines through rs::log::Capture.
#include <gtest/gtest.h>

#include "platform/log/log.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  rs::log::SetConsoleEnabled(false);
  return RUN_ALL_TESTS();
}
