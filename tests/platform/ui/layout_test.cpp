#include "ui_fixture.h"

namespace rs::ui::test {
namespace {

using Layout = UiFixture;

struct LayoutCase {
  const char* name;
  RectSpec spec;
  Rect expected;  // screen pixels on the 1080 x 1920 canvas
};

TEST_F(Layout, AnchorsPivotAndSizePlaceTheRectangle) {
  // Centred: the anchor is (540, 960), and half of 100 x 50 goes to each side, giving (490, 935).
  // With the pivot at (0.25, 1) and size 100 x 40, the minimum is 540 - 25 = 515 and 960 - 40 =
  // 920. Stretched: 1080 - 40 = 1040 wide around 540, so 20 to 1060.
  const LayoutCase cases[] = {
      {"centred", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}}, {{490, 935}, {590, 985}}},
      {"bottom-left corner", {{0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}}, {{10, 20}, {110, 70}}},
      {"top-right corner, pivot there", {{1, 1}, {1, 1}, {1, 1}, {100, 50}, {-10, -20}}, {{970, 1850}, {1070, 1900}}},
      {"pivot off centre", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.25f, 1.0f}, {100, 40}, {0, 0}}, {{515, 920}, {615, 960}}},
      {"stretched with margins", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -40}, {0, 0}}, {{20, 20}, {1060, 1900}}},
      {"stretched across the top", {{0, 1}, {1, 1}, {0.5f, 1.0f}, {0, 200}, {0, -10}}, {{0, 1710}, {1080, 1910}}},
  };
  for (const LayoutCase& c : cases) {
    UiRect& rect = MakeRect(c.name, nullptr, c.spec);
    EXPECT_EQ(rect.WorldRect(), c.expected) << c.name;
    // The transform's world position is the pivot.
    const glm::vec2 pivot = c.expected.min + c.expected.Size() * c.spec.pivot;
    EXPECT_EQ(glm::vec2(rect.GetTransform().Position()), pivot) << c.name;
  }
}

TEST_F(Layout, ChildrenFollowTheParentRectangle) {
  UiRect& panel = MakeRect("panel", nullptr, {{0, 0}, {0, 0}, {0, 0}, {400, 300}, {100, 200}});
  UiRect& fill = MakeRect("fill", &panel.Object(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  // Offsets are measured from the two anchors: the panel spans (100, 200) to (500, 500), so the
  // fill is 10 inside it on each side. The badge is centred on the panel's top-right corner.
  fill.SetOffsets({10, 10}, {-10, -10});
  UiRect& badge = MakeRect("badge", &panel.Object(), {{1, 1}, {1, 1}, {0.5f, 0.5f}, {40, 40}, {0, 0}});
  EXPECT_EQ(fill.WorldRect(), (Rect{{110, 210}, {490, 490}}));
  EXPECT_EQ(badge.WorldRect(), (Rect{{480, 480}, {520, 520}}));

  // Growing the parent stretches the fill and carries the corner badge along.
  panel.SetSizeDelta({600, 300});
  ui.Layout();
  EXPECT_EQ(fill.WorldRect(), (Rect{{110, 210}, {690, 490}}));
  EXPECT_EQ(badge.WorldRect(), (Rect{{680, 480}, {720, 520}}));
}

// A tree stays laid out from frame to frame until something it depends on changes; each change
// made between frames must reach the widgets before the next frame's press looks for them.
TEST_F(Layout, AChangeBetweenFramesReachesTheWidgetsBeforeTheNextPress) {
  struct Change {
    const char* name;
    RectSpec panel;
    void (*apply)(Canvas& canvas, UiRect& panel, UiRect& smaller);
    Rect badge;  // the badge on the panel's top-right corner, afterwards
  };
  const RectSpec fixed{{0, 0}, {0, 0}, {0, 0}, {400, 300}, {100, 200}};
  const RectSpec stretched{{0, 0}, {1, 1}, {0, 0}, {-100, -100}, {100, 200}};
  const Change changes[] = {
      {"the parent grows",
       fixed,
       [](Canvas&, UiRect& panel, UiRect&) {
         panel.SetSizeDelta({600, 300});
       },
       {{680, 480}, {720, 520}}},
      {"a stretched parent moves under a smaller one",
       stretched,
       [](Canvas&, UiRect& panel, UiRect& smaller) { panel.GetTransform().SetParent(&smaller.GetTransform()); },
       {{780, 880}, {820, 920}}},
      {"the canvas's reference resolution halves",
       fixed,
       [](Canvas& canvas, UiRect&, UiRect&) {
         canvas.referenceResolution = {540, 960};
       },
       {{960, 960}, {1040, 1040}}},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.name);
    UiRect& smaller = MakeRect("smaller", nullptr, {{0, 0}, {0, 0}, {0, 0}, {800, 800}, {0, 0}});
    UiRect& panel = MakeRect("panel", nullptr, c.panel);
    UiRect& badge = MakeRect("badge", &panel.Object(), {{1, 1}, {1, 1}, {0.5f, 0.5f}, {40, 40}, {0, 0}});
    badge.Object().AddComponent<Image>();
    const PointerProbe& probe = badge.Object().AddComponent<PointerProbe>();
    Step();
    Step();  // laid out, and unchanged for a frame

    c.apply(*canvas, panel, smaller);
    Press(c.badge.min + c.badge.Size() * 0.5f);
    EXPECT_EQ(probe.downs, 1);
    EXPECT_EQ(badge.WorldRect(), c.badge);
    world.Destroy(smaller.Object());
    world.Destroy(panel.Object());
    canvas->referenceResolution = {1080, 1920};
    Step();
  }
}

TEST_F(Layout, ScreenResizeKeepsAnchoredOffsets) {
  // Keeps one canvas unit equal to one pixel, so the resize changes the canvas size and not the
  // scale.
  canvas->scaleMode = CanvasScaleMode::ConstantPixelSize;
  UiRect& corner = MakeRect("corner", nullptr, {{1, 1}, {1, 1}, {1, 1}, {100, 100}, {-20, -20}});
  UiRect& bar = MakeRect("bar", nullptr, {{0, 0}, {1, 0}, {0.5f, 0}, {-100, 80}, {0, 0}});
  world.GetScreen() = {720, 1280};
  Step();
  EXPECT_EQ(corner.WorldRect(), (Rect{{600, 1160}, {700, 1260}}));
  // The bar is 720 - 100 = 620 wide and centred on 360, so it runs from 50 to 670.
  EXPECT_EQ(bar.WorldRect(), (Rect{{50, 0}, {670, 80}}));
}

TEST_F(Layout, ScaleWithScreenSizeMapsTheReferenceLayout) {
  UiRect& corner = MakeRect("corner", nullptr, {{1, 1}, {1, 1}, {1, 1}, {100, 100}, {-20, -20}});
  UiRect& full = MakeRect("full", nullptr, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  world.GetScreen() = {540, 960};
  Step();
  EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 0.5f);
  // At scale 0.5 the size of 100 becomes 50 pixels and the inset of 20 becomes 10, so the right
  // edge is 540 - 10 = 530.
  EXPECT_EQ(corner.WorldRect(), (Rect{{480, 900}, {530, 950}}));
  EXPECT_EQ(full.WorldRect(), (Rect{{0, 0}, {540, 960}}));

  // A wider screen matched on height: the canvas keeps the reference height.
  canvas->matchWidthOrHeight = 1.0f;
  world.GetScreen() = {1440, 1920};
  Step();
  // Height gives 1920 / 1920 = 1, while width would give 1440 / 1080, about 1.33. The canvas takes
  // up the extra width instead of scaling.
  EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.0f);
  EXPECT_EQ(full.WorldRect(), (Rect{{0, 0}, {1440, 1920}}));
}

// Expanding scales by the smaller ratio, whatever the match says: a tall phone by its width, a
// tablet by its height, so the reference layout always fits inside the screen.
TEST_F(Layout, AnExpandingCanvasScalesByTheSmallerRatio) {
  canvas->expand = true;
  canvas->matchWidthOrHeight = 1.0f;
  const struct {
    int width, height;
    float scale;
  } screens[] = {{1170, 2532, 1170.0f / 1080.0f}, {1536, 2048, 2048.0f / 1920.0f}, {2532, 1170, 1170.0f / 1920.0f}};
  for (const auto& s : screens) {
    world.GetScreen() = {s.width, s.height};
    Step();
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), s.scale) << s.width << "x" << s.height;
    EXPECT_LE(1920.0f * canvas->ScaleFactor(), static_cast<float>(s.height) + 0.01f);
    EXPECT_LE(1080.0f * canvas->ScaleFactor(), static_cast<float>(s.width) + 0.01f);
  }
}

TEST_F(Layout, MovingTheTransformMovesTheAnchoredPosition) {
  canvas->scaleMode = CanvasScaleMode::ConstantPixelSize;
  UiRect& cross = MakeRect("crosshair", nullptr, {{1, 1}, {1, 1}, {0.5f, 0.5f}, {80, 80}, {0, 0}});
  // Game code places widgets by world position in screen pixels (a crosshair under the finger).
  cross.GetTransform().SetPosition({300, 400, 0});
  // The layout in this frame must take over the moved position as a new offset from the anchor,
  // and not put the widget back at its old place.
  Step();
  EXPECT_EQ(glm::vec2(cross.GetTransform().Position()), glm::vec2(300, 400));
  EXPECT_EQ(cross.AnchoredPosition(), glm::vec2(300 - 1080, 400 - 1920));
  EXPECT_EQ(cross.WorldRect(), (Rect{{260, 360}, {340, 440}}));

  // Reparenting keeps the world position.
  UiRect& panel = MakeRect("panel", nullptr, {{0, 0}, {0, 0}, {0, 0}, {500, 500}, {100, 100}});
  cross.GetTransform().SetParent(&panel.GetTransform());
  Step();
  EXPECT_EQ(glm::vec2(cross.GetTransform().Position()), glm::vec2(300, 400));
}

TEST_F(Layout, RotationAndScaleShapeTheWorldRectangle) {
  UiRect& r = MakeRect("r", nullptr, {{0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 50}, {500, 500}});
  r.GetTransform().SetLocalEulerAngles({0, 0, 90});
  EXPECT_NEAR(r.WorldRect().Width(), 50.0f, 1e-3f);
  EXPECT_NEAR(r.WorldRect().Height(), 100.0f, 1e-3f);
  // Turned by 90 degrees about (500, 500), the box covers x 475 to 525 and y 450 to 550.
  // Unrotated, both of these answers would be the other way round.
  EXPECT_TRUE(r.ContainsScreenPoint({500, 545}));
  EXPECT_FALSE(r.ContainsScreenPoint({545, 500}));
  // A zero scale cannot be inverted to map the point back, so even the widget's centre has to
  // count as a miss.
  r.GetTransform().SetLocalScale({0, 0, 1});
  EXPECT_FALSE(r.ContainsScreenPoint({500, 500}));
}

}  // namespace
}  // namespace rs::ui::test
