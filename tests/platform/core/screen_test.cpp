// The upright view of a window: an upright window is the view whole; a landscape one shows a
// centred 9:16 view of its full height, with bars at the sides.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/screen.h"

namespace rs {
namespace {

TEST(UprightView, UprightWindowsAreWholeAndWideOnesShowACentredPhoneShapedView) {
  struct Case {
    int windowWidth, windowHeight;
    int width, left;
  };
  for (const Case& c :
       {Case{540, 960, 540, 0}, Case{1080, 1920, 1080, 0}, Case{768, 1024, 768, 0}, Case{1000, 1000, 1000, 0},
        Case{960, 540, 303, 328}, Case{1920, 1080, 607, 656}, Case{1001, 1000, 562, 219}, Case{3000, 200, 112, 1444}}) {
    SCOPED_TRACE(testing::Message() << c.windowWidth << "x" << c.windowHeight);
    const Screen view = UprightView(c.windowWidth, c.windowHeight, 2.0f);
    EXPECT_EQ(view.width, c.width);
    EXPECT_EQ(view.height, c.windowHeight) << "the view is as tall as the window";
    EXPECT_EQ(view.left, c.left);
    EXPECT_EQ(view.WindowWidth(), c.windowWidth);
    EXPECT_FLOAT_EQ(view.pixelRatio, 2.0f);
    // Centred: the bars differ by at most the odd pixel.
    const int right = c.windowWidth - view.left - view.width;
    EXPECT_LE(std::abs(right - view.left), 1);
  }
}

}  // namespace
}  // namespace rs
