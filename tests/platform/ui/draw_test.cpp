/*
 * Builds small UI scenes, asks for the draw list and checks its vertices, indices and commands.
 * Rectangles are given with y up from the bottom, while the list has y down from the top of a
 * screen 1920 pixels high, so expected heights are written as 1920 minus y. An image with a plain
 * fill gives four vertices and six indices, and neighbours with the same texture share a command.
 * Several tests change an image and build the list again, so a build has to reflect the state at
 * that moment.
 */
#include <cmath>

#include "platform/ui/raw_image.h"
#include "ui_fixture.h"

namespace rs::ui::test {
namespace {

using Drawing = UiFixture;

// Area covered by the triangles of the draw list, in screen pixels.
float CoveredArea(const DrawList& list) {
  float area = 0.0f;
  for (size_t i = 0; i + 2 < list.indices.size(); i += 3) {
    const UiVertex& a = list.vertices[list.indices[i]];
    const UiVertex& b = list.vertices[list.indices[i + 1]];
    const UiVertex& c = list.vertices[list.indices[i + 2]];
    // Half the cross product of two edges is the triangle's area, and the absolute value makes the
    // winding irrelevant. Overlapping triangles count twice, so a total that matches also rules
    // out overdraw inside one image.
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return area;
}

// Alpha is the top byte of the packed colour, and red is the lowest.
uint8_t Alpha(const UiVertex& v) { return static_cast<uint8_t>(v.rgba >> 24); }

TEST_F(Drawing, VerticesArePixelsFromTheTopLeft) {
  MakeImage("image", {100, 200}, {300, 250});
  const DrawList& list = ui.BuildDrawList();
  ASSERT_EQ(list.vertices.size(), 4u);
  float minY = 1e9f, maxY = -1e9f;
  for (const UiVertex& v : list.vertices) {
    minY = std::min(minY, v.y);
    maxY = std::max(maxY, v.y);
  }
  // The upper edge at y = 250 becomes the smaller value, 1670, and the lower edge at 200 becomes
  // 1720.
  EXPECT_FLOAT_EQ(minY, 1920.0f - 250.0f);
  EXPECT_FLOAT_EQ(maxY, 1920.0f - 200.0f);
  ASSERT_EQ(list.commands.size(), 1u);
  EXPECT_EQ(list.commands[0].indexCount, 6u);
}

TEST_F(Drawing, FillAmountsCoverTheirShareOfTheRectangle) {
  struct Case {
    FillMethod method;
    FillOrigin origin;
    float amount;
  };
  const Case cases[] = {
      {FillMethod::Horizontal, FillOrigin::Left, 0.0f},   {FillMethod::Horizontal, FillOrigin::Left, 0.3f},
      {FillMethod::Horizontal, FillOrigin::Right, 0.75f}, {FillMethod::Horizontal, FillOrigin::Left, 1.0f},
      {FillMethod::Radial360, FillOrigin::Bottom, 0.0f},  {FillMethod::Radial360, FillOrigin::Top, 0.125f},
      {FillMethod::Radial360, FillOrigin::Bottom, 0.25f}, {FillMethod::Radial360, FillOrigin::Left, 0.625f},
      {FillMethod::Radial360, FillOrigin::Right, 1.0f},
  };
  Image& image = MakeImage("fill", {0, 0}, {200, 200});
  image.type = ImageType::Filled;
  for (const Case& c : cases) {
    // The direction moves the covered part but must not change its size: 0.125 of 200 x 200 is
    // 5000 pixels either way.
    for (bool clockwise : {true, false}) {
      image.fillMethod = c.method;
      image.fillOrigin = c.origin;
      image.fillClockwise = clockwise;
      image.SetFillAmount(c.amount);
      const DrawList& list = ui.BuildDrawList();
      // Radial sweeps measure angles in the square, so on a square rectangle the share is exact
      // at every eighth turn.
      EXPECT_NEAR(CoveredArea(list), 200.0f * 200.0f * c.amount, 1.0f) << int(c.method) << " " << c.amount;
      if (c.amount == 0.0f) {
        // An empty fill must emit nothing at all. Triangles without area would pass the check
        // above.
        EXPECT_TRUE(list.vertices.empty());
      }
    }
  }
  // Out-of-range amounts are clamped.
  image.SetFillAmount(1.5f);
  EXPECT_EQ(image.fillAmount, 1.0f);
}

TEST_F(Drawing, HorizontalFillKeepsItsOriginEdge) {
  Image& image = MakeImage("bar", {100, 0}, {500, 50});
  image.type = ImageType::Filled;
  image.SetFillAmount(0.25f);
  for (FillOrigin origin : {FillOrigin::Left, FillOrigin::Right}) {
    image.fillOrigin = origin;
    const DrawList& list = ui.BuildDrawList();
    float minX = 1e9f, maxX = -1e9f;
    for (const UiVertex& v : list.vertices) {
      minX = std::min(minX, v.x);
      maxX = std::max(maxX, v.x);
    }
    // A quarter of the 400 pixel width is 100, measured from the origin edge: 100 to 200 from the
    // left, 400 to 500 from the right.
    const glm::vec2 expected = origin == FillOrigin::Left ? glm::vec2(100, 200) : glm::vec2(400, 500);
    EXPECT_EQ(glm::vec2(minX, maxX), expected);
  }
}

TEST_F(Drawing, RadialFillStartsAtItsOriginAndTurnsTheChosenWay) {
  Image& image = MakeImage("ring", {0, 0}, {200, 200});
  image.type = ImageType::Filled;
  image.fillMethod = FillMethod::Radial360;
  image.fillOrigin = FillOrigin::Top;
  image.SetFillAmount(0.25f);
  // A quarter from the top, clockwise, is the upper-right quadrant; anticlockwise the upper-left.
  for (bool clockwise : {true, false}) {
    image.fillClockwise = clockwise;
    const DrawList& list = ui.BuildDrawList();
    for (const UiVertex& v : list.vertices) {
      // Distance from the vertical centre line at x = 100, positive on the side being swept.
      // Vertices on the line itself give 0, hence the small allowance.
      const float side = clockwise ? v.x - 100.0f : 100.0f - v.x;
      EXPECT_GE(side, -1e-3f);
      EXPECT_LE(v.y, 1920.0f - 100.0f + 1e-3f);  // upper half (y down in the list)
    }
  }
}

TEST_F(Drawing, SlicedImagesKeepTheirBorders) {
  auto atlas = std::make_shared<rs::Image>(64, 64);
  Image& panel = MakeImage("panel", {0, 0}, {400, 100});
  panel.type = ImageType::Sliced;
  // A 64 texel sprite with borders of 16 on each side. The corners keep that size in pixels, and
  // the middle stretches to 368 x 68.
  panel.sprite = {atlas, {0, 0, 64, 64}, {16, 16, 16, 16}};
  const DrawList& list = ui.BuildDrawList();
  // Nine pieces in a 3 x 3 grid, each of two triangles.
  EXPECT_EQ(list.indices.size(), 9u * 6u);
  EXPECT_NEAR(CoveredArea(list), 400.0f * 100.0f, 1e-2f);
  // The lower-left corner piece is 16 x 16 pixels with the sprite's corner texels.
  const UiVertex& corner = list.vertices[0];
  EXPECT_FLOAT_EQ(corner.x, 0.0f);
  EXPECT_FLOAT_EQ(corner.v, 1.0f);
  EXPECT_FLOAT_EQ(list.vertices[2].x, 16.0f);
  // The border ends at texel 16 of 64, which is u = 0.25. At the bottom edge v is 1, since v runs
  // down the texture.
  EXPECT_FLOAT_EQ(list.vertices[2].u, 0.25f);
}

TEST_F(Drawing, GroupAlphaMultipliesDownTheHierarchy) {
  UiRect& outer = MakeRect("outer", nullptr, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  outer.Object().AddComponent<CanvasGroup>().alpha = 0.5f;
  UiRect& inner = MakeRect("inner", &outer.Object(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  inner.Object().AddComponent<CanvasGroup>().alpha = 0.5f;
  Image& image = MakeImage("image", {0, 0}, {10, 10}, &inner.Object());
  image.color = {1, 1, 1, 0.8f};
  const DrawList& list = ui.BuildDrawList();
  ASSERT_FALSE(list.vertices.empty());
  EXPECT_EQ(Alpha(list.vertices[0]), 51);  // 0.5 x 0.5 x 0.8 of 255

  // A group at alpha 0 draws nothing below it.
  outer.Object().GetComponent<CanvasGroup>()->SetAlpha(0.0f);
  // The inner group still has alpha 0.5, but the product with 0 is 0, and the image is left out
  // and not drawn transparent.
  EXPECT_TRUE(ui.BuildDrawList().vertices.empty());
}

TEST_F(Drawing, DrawOrderIsHierarchyOrderAndCanvasOrder) {
  // Colours name the images; the draw list must hold them in this order.
  auto paint = [](Image& image, float red) { image.color = {red, 0, 0, 1}; };
  Image& a = MakeImage("a", {0, 0}, {10, 10});
  paint(a, 0.1f);
  paint(MakeImage("a child", {0, 0}, {10, 10}, &a.Object()), 0.2f);
  paint(MakeImage("b", {0, 0}, {10, 10}), 0.3f);
  SceneObject& top = world.CreateObject("Top");
  top.AddComponent<Canvas>().sortOrder = 1;
  Image& overlay = MakeImage("overlay", {0, 0}, {10, 10});
  // Moved under the second canvas, whose higher sort order puts it after everything on the first.
  overlay.GetTransform().SetParent(&top.GetTransform());
  paint(overlay, 0.4f);
  Image& hidden = MakeImage("hidden", {0, 0}, {10, 10});
  paint(hidden, 0.9f);
  hidden.Object().SetActive(false);
  // Moving b before a draws it first.
  a.GetTransform().SetSiblingIndex(1);

  const DrawList& list = ui.BuildDrawList();
  std::vector<int> reds;
  // Each image has four vertices of one colour, so every fourth vertex stands for one image, and
  // the low byte is its red.
  for (size_t i = 0; i < list.vertices.size(); i += 4) reds.push_back(static_cast<int>(list.vertices[i].rgba & 0xFF));
  // Red times 255, rounded: b 77, a 26, its child 51, overlay 102. The child moves along with a,
  // and the inactive image, which would be 230, is missing.
  EXPECT_EQ(reds, (std::vector<int>{77, 26, 51, 102}));
  ASSERT_EQ(list.commands.size(), 1u);  // same texture (none): one batch
}

TEST_F(Drawing, RawImagesDrawTheirTexture) {
  UiRect& rect = MakeRect("weapon view", nullptr, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  RawImage& raw = rect.Object().AddComponent<RawImage>();
  raw.texture = TextureId{7};
  raw.uvRect = {0.25f, 0.0f, 0.5f, 1.0f};
  MakeImage("plain", {0, 0}, {10, 10});
  const DrawList& list = ui.BuildDrawList();
  // A change of texture ends the batch, so the textured image and the plain one need a command
  // each.
  ASSERT_EQ(list.commands.size(), 2u);
  EXPECT_EQ(list.commands[0].texture, TextureId{7});
  EXPECT_EQ(list.commands[1].texture, TextureId{});
  EXPECT_FLOAT_EQ(list.vertices[0].u, 0.25f);
  // The third number of uvRect is a width and not a right edge: 0.25 + 0.5 gives 0.75.
  EXPECT_FLOAT_EQ(list.vertices[2].u, 0.75f);
}

TEST_F(Drawing, PressedButtonShrinksItsSubtree) {
  Image& image = MakeImage("button", {0, 0}, {200, 200});
  Button& button = image.Object().AddComponent<Button>();
  button.pressScale = 0.5f;
  Press({100, 100});
  const DrawList& list = ui.BuildDrawList();
  // Half the scale on both axes leaves 100 x 100 pixels, a quarter of the area. The release must
  // bring the full size back in the very next list.
  EXPECT_NEAR(CoveredArea(list), 100.0f * 100.0f, 1e-2f);
  Release({100, 100});
  EXPECT_NEAR(CoveredArea(ui.BuildDrawList()), 200.0f * 200.0f, 1e-2f);
}

}  // namespace
}  // namespace rs::ui::test
