#include "platform/ui/text.h"
#include "platform/log/log.h"
#include "ui_fixture.h"

namespace rs::ui::test {
namespace {

using TextLabel = UiFixture;

Text& MakeLabel(UiRect& rect, std::string s) {
  Text& text = rect.Object().AddComponent<Text>();
  text.text = std::move(s);
  text.fontSize = 40.0f;
  return text;
}

TEST_F(TextLabel, AlignmentPlacesTheMeasuredTextInTheRectangle) {
  UiRect& rect = MakeRect("label", nullptr, {{0, 0}, {0, 0}, {0, 0}, {600, 200}, {0, 0}});
  Text& text = MakeLabel(rect, "MISSION 12");
  const glm::vec2 size = text.PreferredSize();
  // The text has to be narrower than the rectangle, or left, centre and right could not be told
  // apart.
  ASSERT_GT(size.x, 100.0f);
  EXPECT_LT(size.x, 600.0f);
  EXPECT_FLOAT_EQ(size.y, 40.0f);  // ascent to descent is the pixel height

  struct Case {
    HorizontalAlign h;
    VerticalAlign v;
    glm::vec2 expectedMin;
  };
  // With a height of 40, the minimum y is 160 at the top, 80 in the middle and 0 at the bottom of
  // the 200 pixel rectangle.
  const Case cases[] = {
      {HorizontalAlign::Left, VerticalAlign::Top, {0, 200 - size.y}},
      {HorizontalAlign::Center, VerticalAlign::Middle, {300 - size.x / 2, 100 - size.y / 2}},
      {HorizontalAlign::Right, VerticalAlign::Bottom, {600 - size.x, 0}},
  };
  for (const Case& c : cases) {
    text.horizontalAlign = c.h;
    text.verticalAlign = c.v;
    const Rect bounds = text.TextBounds();
    EXPECT_NEAR(bounds.min.x, c.expectedMin.x, 1e-3f) << int(c.h);
    EXPECT_NEAR(bounds.min.y, c.expectedMin.y, 1e-3f) << int(c.v);
    EXPECT_NEAR(bounds.Width(), size.x, 1e-3f);
    // Glyph quads lie inside the pen box (the ink never crosses the ascent or the descent).
    const DrawList& list = ui.BuildDrawList();
    // Without vertices the loop below would pass without checking anything.
    ASSERT_FALSE(list.vertices.empty());
    for (const UiVertex& v : list.vertices) {
      EXPECT_GE(v.x, bounds.min.x - 2.0f);
      EXPECT_LE(v.x, bounds.max.x + 2.0f);
      // Subtracting from the screen height of 1920 turns the vertex's downward y into the upward y
      // of the bounds.
      EXPECT_GE(1920.0f - v.y, bounds.min.y - 1.0f);
      EXPECT_LE(1920.0f - v.y, bounds.max.y + 1.0f);
    }
  }
}

TEST_F(TextLabel, SizeScalesAndLinesStack) {
  UiRect& rect = MakeRect("label", nullptr, {{0, 0}, {0, 0}, {0, 0}, {300, 400}, {0, 0}});
  Text& text = MakeLabel(rect, "100 %");
  const glm::vec2 small = text.PreferredSize();
  text.fontSize = 80.0f;
  EXPECT_NEAR(text.PreferredSize().x, small.x * 2.0f, 1e-3f);

  text.fontSize = 40.0f;
  text.text = "100 %\n100 %";
  const glm::vec2 two = text.PreferredSize();
  // The width is that of the widest line, so a second equal line changes only the height.
  EXPECT_NEAR(two.x, small.x, 1e-3f);
  EXPECT_GT(two.y, small.y * 1.8f);

  // Wrapping breaks at spaces to stay inside the rectangle.
  text.text = "hold the slot to pour money into the part";
  text.wrap = true;
  const Rect wrapped = text.TextBounds();
  EXPECT_LE(wrapped.Width(), 300.0f);
  EXPECT_GT(wrapped.Height(), small.y * 2.5f);
}

TEST_F(TextLabel, EffectsDrawBehindTheText) {
  UiRect& rect = MakeRect("label", nullptr, {{0, 0}, {0, 0}, {0, 0}, {300, 100}, {0, 0}});
  Text& text = MakeLabel(rect, "8");
  // Only the count is kept, because the list is returned by reference and built again below.
  const size_t plain = ui.BuildDrawList().vertices.size();
  text.effect = TextEffect::Shadow;
  const DrawList& shadowed = ui.BuildDrawList();
  ASSERT_EQ(shadowed.vertices.size(), plain * 2);
  // The first vertices belong to the shadow and the last to the text, so the text is drawn on top.
  // Only the top byte of the shadow's colour is compared.
  EXPECT_EQ(shadowed.vertices.front().rgba >> 24, PackColor(text.effectColor) >> 24);
  EXPECT_EQ(shadowed.vertices.back().rgba, PackColor(text.color));
  text.effect = TextEffect::Outline;
  // Eight outline copies plus the text itself.
  EXPECT_EQ(ui.BuildDrawList().vertices.size(), plain * 9);
}

// A frame drawn at a reduced resolution gives text fewer pixels: its glyphs come from the bake
// that fits those pixels (a bake twice as large, halved by the GPU, loses its strokes), while
// the text keeps its place and size in screen pixels.
TEST_F(TextLabel, AtAReducedPixelScaleGlyphsComeFromTheBakeThatFitsInTheSamePlace) {
  UiRect& rect = MakeRect("label", nullptr, {{0, 0}, {0, 0}, {0, 0}, {600, 200}, {0, 0}});
  MakeLabel(rect, "MISSION 4").fontSize = 40.0f;
  const Font& font = *ui.Fonts().Get(FontStyle::Regular);
  const float atlasHeight = static_cast<float>(ui.Fonts().Atlas()->Height());
  struct Case {
    float pixelScale;
    float bake;  // 40 px drawn as 40, 20 and 12 pixels
  };
  std::vector<UiVertex> full;
  for (const Case c : {Case{1.0f, 48.0f}, Case{0.5f, 24.0f}, Case{0.3f, 24.0f}}) {
    world.Frame(kFrame);
    const std::vector<UiVertex> drawn = ui.DrawListForFrame(c.pixelScale).vertices;
    ASSERT_FALSE(drawn.empty());
    EXPECT_FLOAT_EQ(ui.PixelScale(), c.pixelScale);
    const float uvHeight = (drawn[0].v - drawn[2].v) * atlasHeight;  // the M's first quad
    const Font::Glyph& m = font.GlyphOf(font.BakeFor(c.bake), U'M');
    EXPECT_NEAR(std::abs(uvHeight), m.max.y - m.min.y, 0.5f) << "drawn at " << c.pixelScale;
    if (full.empty()) full = drawn;
    ASSERT_EQ(drawn.size(), full.size());
    for (size_t i = 0; i < drawn.size(); ++i) {
      EXPECT_NEAR(drawn[i].x, full[i].x, 1.0f) << i;
      EXPECT_NEAR(drawn[i].y, full[i].y, 1.0f) << i;
    }
  }
  // A second request in the same frame at another scale builds the list again.
  const float fullV = ui.DrawListForFrame(1.0f).vertices[0].v;
  EXPECT_NE(ui.DrawListForFrame(0.3f).vertices[0].v, fullV);
}

TEST(FontLibrary, AMissingFontIsReportedAndDrawsNothing) {
  log::Capture capture;
  FontLibrary fonts("/nonexistent/font.ttf", RAILSHOT_FONT_BOLD_PATH);
  EXPECT_FALSE(fonts.Load());
  EXPECT_TRUE(capture.Contains("/nonexistent/font.ttf"));
  EXPECT_EQ(fonts.Get(FontStyle::Regular), nullptr);
  // One missing file makes Load report failure but does not stop the other style from loading.
  EXPECT_NE(fonts.Get(FontStyle::Bold), nullptr);
}

TEST(FontLibrary, MalformedUtf8ReadsAsQuestionMarks) {
  const std::string text =
      "a\xC3\xA9\xFF"
      "b\xE2\x82";
  std::u32string decoded;
  for (size_t i = 0; i < text.size();) decoded.push_back(NextCodepoint(text, i));
  EXPECT_EQ(decoded, U"a\u00e9?b?");
}

}  // namespace
}  // namespace rs::ui::test
