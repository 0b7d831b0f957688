/*
 * Checks the atlas that paints the game's icons into one shared texture, by reading back its
 * pixels. One group of checks measures how much of each cell is drawn and how much stays clear;
 * another compares whole pictures, between atlases painted in different ways and between
 * neighbouring frames and levels. Most of them read a single atlas built on first use, while the
 * painting test builds its own, because reading a texture finishes its painting and would leave
 * nothing to paint ahead.
 */
#include <gtest/gtest.h>

#include "game/widgets/icon_designs.h"
#include "platform/log/log.h"
#include "platform/ui/icon_atlas.h"

namespace game::test {
namespace {

using rs::ui::IconAtlas;
using rs::ui::Sprite;

// Building the atlas takes a moment; every test shares one.
const IconAtlas& Atlas() {
  static const IconAtlas atlas(GameIconDesigns());
  return atlas;
}

// Pixels with an alpha from 1 to 200, such as soft edges, fall in neither count, so the two need
// not add up to the area.
struct Coverage {
  int opaque = 0;       // alpha above 200
  int transparent = 0;  // alpha 0
};

// The rectangle holds its corner in x and y and its size in z and w, so the loops end at y plus w
// and x plus z.
Coverage Measure(const Sprite& s) {
  Coverage c;
  for (int y = static_cast<int>(s.rect.y); y < static_cast<int>(s.rect.y + s.rect.w); ++y)
    for (int x = static_cast<int>(s.rect.x); x < static_cast<int>(s.rect.x + s.rect.z); ++x) {
      const uint8_t a = s.texture->At(x, y).a;
      c.opaque += a > 200;
      c.transparent += a == 0;
    }
  return c;
}

// Written out separately from the designs, so an icon added or dropped there has to be matched
// here.
std::vector<std::string> ExpectedNames() {
  std::vector<std::string> names{"bullet",        "bullet_spent", "rocket",  "rocket_spent", "coin",
                                 "hand",          "tick",         "lock",    "crosshair",    "sound_on",
                                 "sound_off",     "evolve",       "vibrate", "vibrate_off",  "heart",
                                 "panel_rounded", "circle",       "ring",    "white",        "edge_glow"};
  for (const char* part : {"muzzle_", "scope_", "magazine_", "launcher_"})
    for (int level = 0; level < kPartLevels; ++level) names.push_back(part + std::to_string(level));
  for (const char* gun : {"", "shotgun_", "rifle_"})
    for (int frame = 0; frame < kModeSwitchFrames; ++frame)
      names.push_back(std::string("mode_switch_") + gun + std::to_string(frame));
  return names;
}

TEST(IconAtlas, EveryIconIsDrawnInsideItsOwnCell) {
  const IconAtlas& atlas = Atlas();
  const rs::Image& image = *atlas.Texture();

  const std::vector<std::string> names = ExpectedNames();
  // Equal counts together with the lookup of each name below mean that the atlas holds these icons
  // and no others.
  EXPECT_EQ(atlas.Names().size(), names.size());
  for (const std::string& name : names) {
    ASSERT_TRUE(atlas.Has(name)) << name;
    const Sprite sprite = atlas.Get(name);
    EXPECT_EQ(sprite.texture, atlas.Texture()) << name;
    const Coverage c = Measure(sprite);
    const int area = static_cast<int>(sprite.rect.z * sprite.rect.w);
    // For a cell of 100 by 100 pixels this asks for more than 500 opaque ones, and the margin
    // check below for more than 1000 clear ones.
    EXPECT_GT(c.opaque, area / 20) << name << " draws too little";
    // Icons leave a clear margin so neighbours never bleed into each other.
    const bool fillsCell = name == "white" || name == "panel_rounded" || name == "edge_glow";
    EXPECT_TRUE(fillsCell || c.transparent > area / 10) << name;
    const rs::Rgba8 corner = image.At(static_cast<int>(sprite.rect.x), static_cast<int>(sprite.rect.y));
    // The rounded panel may fill its cell, but its corner pixel must still be clear.
    EXPECT_TRUE(name == "white" || name == "edge_glow" || corner.a == 0) << name;
  }
  EXPECT_EQ(atlas.Get("panel_rounded").border, glm::vec4(32.0f));
  EXPECT_EQ(Measure(atlas.Get("white")).transparent, 0);
}

// A browser paints the icons a few a frame before the first read; the picture is the same as
// one painted all at once, whether all or only some were painted ahead.
TEST(IconAtlas, IconsPaintedAheadMakeTheSamePicture) {
  const std::vector<rs::Rgba8>& whole = Atlas().Texture()->Pixels();
  const IconAtlas some(GameIconDesigns());
  for (int i = 0; i < 7; ++i) ASSERT_TRUE(some.PaintAhead());
  // Asking for the pixels paints whatever is left, which is why the next call to PaintAhead has
  // nothing to do.
  EXPECT_TRUE(some.Texture()->Pixels() == whole) << "seven ahead, the rest when read";
  EXPECT_FALSE(some.PaintAhead()) << "nothing is left once read";

  const IconAtlas all(GameIconDesigns());
  // Starts at one because the call that paints the last icon already returns false: three icons
  // give two true results and then false.
  size_t painted = 1;
  while (all.PaintAhead()) ++painted;
  EXPECT_EQ(painted, ExpectedNames().size());
  EXPECT_TRUE(all.Texture()->Pixels() == whole);
}

TEST(IconAtlas, ModeSwitchFramesAndPartLevelsDiffer) {
  const IconAtlas& atlas = Atlas();
  // Copies a cell from its own corner, so pictures lying in different places of the atlas can be
  // compared pixel by pixel.
  auto pixels = [&](const std::string& name) {
    const Sprite s = atlas.Get(name);
    std::vector<rs::Rgba8> out;
    for (int y = 0; y < static_cast<int>(s.rect.w); ++y)
      for (int x = 0; x < static_cast<int>(s.rect.z); ++x)
        out.push_back(s.texture->At(static_cast<int>(s.rect.x) + x, static_cast<int>(s.rect.y) + y));
    return out;
  };
  // Starts at 1 because each frame is compared with the one before it.
  for (int frame = 1; frame < kModeSwitchFrames; ++frame)
    EXPECT_NE(pixels("mode_switch_" + std::to_string(frame)), pixels("mode_switch_" + std::to_string(frame - 1)))
        << frame;
  for (const char* part : {"muzzle_", "scope_", "magazine_", "launcher_"})
    for (int level = 1; level < kPartLevels; ++level)
      EXPECT_NE(pixels(part + std::to_string(level)), pixels(part + std::to_string(level - 1))) << part << level;
}

TEST(IconAtlas, UnknownNamesAreReported) {
  rs::log::Capture capture;
  // An unknown name gives back an empty sprite, and the log has to name the icon that was asked
  // for.
  EXPECT_FALSE(Atlas().Get("bazooka"));
  EXPECT_TRUE(capture.Contains("bazooka"));
}

}  // namespace
}  // namespace game::test
