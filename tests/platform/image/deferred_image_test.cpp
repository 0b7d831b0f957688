#include <gtest/gtest.h>

#include <utility>

#include "platform/image/image.h"

namespace rs::test {
namespace {

// Counts its paints, which mark one pixel of a transparent 4 x 2 canvas.
struct Painter {
  int paints = 0;
  Image::Painter Get() {
    return [this](Image& canvas) {
      ++paints;
      EXPECT_EQ(canvas.Width(), 4);
      EXPECT_EQ(canvas.Height(), 2);
      canvas.At(3, 1) = {1, 2, 3, 255};
    };
  }
};

TEST(DeferredImage, PaintsOnceOnTheFirstReadOfItsPixels) {
  // Made deferred, or a picture with pixels of its own deferred afterwards; every way of
  // reading the pixels paints, the size and version do not.
  using Make = void (*)(Image&, Painter&);
  const Make makes[] = {
      [](Image& i, Painter& p) { i = Image(4, 2, p.Get()); },
      [](Image& i, Painter& p) {
        i.Resize(8, 8, {9, 9, 9, 9});
        const uint64_t before = i.Version();
        i.Defer(4, 2, p.Get());
        EXPECT_GT(i.Version(), before);  // the renderer uploads it again
      },
  };
  using Read = void (*)(Image&);
  const Read reads[] = {
      [](Image& i) { EXPECT_EQ(i.Pixels().size(), 8u); },
      [](Image& i) {
        EXPECT_EQ(std::as_const(i).At(3, 1), (Rgba8{1, 2, 3, 255}));
      },
      [](Image& i) { EXPECT_EQ(i.At(0, 0), Rgba8{}); },
  };
  for (Make make : makes) {
    for (Read read : reads) {
      Painter painter;
      Image image;
      make(image, painter);
      EXPECT_EQ(image.Width(), 4);
      EXPECT_GT(image.Version(), 0u);
      EXPECT_EQ(painter.paints, 0);
      read(image);
      read(image);
      EXPECT_EQ(painter.paints, 1);
      EXPECT_EQ(image.Pixels()[7], (Rgba8{1, 2, 3, 255}));
    }
  }
}

TEST(DeferredImage, ResizingDropsThePainter) {
  Painter painter;
  Image image(4, 2, painter.Get());
  image.Resize(2, 2, {9, 9, 9, 9});
  EXPECT_EQ(image.At(1, 1), (Rgba8{9, 9, 9, 9}));
  EXPECT_EQ(painter.paints, 0);
}

}  // namespace
}  // namespace rs::test
