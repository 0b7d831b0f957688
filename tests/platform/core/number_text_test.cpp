/*
 * Checks both directions between numbers and text: ParseDouble must accept a text whole or refuse
 * it, and ShortestText must give text that ParseDouble turns back into the same float.
 */
#include "platform/core/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace rs {
namespace {

TEST(NumberText, ReadsWholeDecimalTextsOnly) {
  struct Case {
    const char* text;
    bool ok;
    double value;
  };
  const Case cases[] = {
      {"12", true, 12.0}, {"-0.5", true, -0.5}, {".25", true, 0.25}, {"1e3", true, 1000.0}, {"", false, 0},
      {" 1", false, 0},   {"1 ", false, 0},     {"+1", false, 0},    {"0x10", false, 0},    {"1.5s", false, 0},
      {"abc", false, 0},  {"-", false, 0},      {"1e999", false, 0}, {"1e-999", false, 0},
  };
  for (const Case& c : cases) {
    // A value no case expects, so a write on refusal would show.
    double out = -7.0;
    EXPECT_EQ(ParseDouble(c.text, out), c.ok) << c.text;
    EXPECT_EQ(out, c.ok ? c.value : -7.0) << c.text << ": a refused text leaves the value alone";
  }
}

TEST(NumberText, ShortestTextReadsBackExactly) {
  EXPECT_EQ(ShortestText(0.1f), "0.1");
  EXPECT_EQ(ShortestText(2.0f), "2");
  EXPECT_EQ(ShortestText(-1.25f), "-1.25");
  // Awkward values: a repeating fraction, 2^24 + 1, which a float rounds to 16777216, both ends of
  // the normal range, and the closest neighbour above 1.
  for (float v : {1.0f / 3.0f, 16777217.0f, std::numeric_limits<float>::min(), std::numeric_limits<float>::max(),
                  std::nextafter(1.0f, 2.0f)}) {
    double back = 0;
    ASSERT_TRUE(ParseDouble(ShortestText(v), back)) << ShortestText(v);
    EXPECT_EQ(static_cast<float>(back), v) << ShortestText(v);
  }
}

}  // namespace
}  // namespace rs
