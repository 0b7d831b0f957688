// Draws the installed game's icons from its own icon atlas: the crosshair on the game's dark blue,
// full bleed so a launcher may cut any shape (maskable: the crosshair stays inside the middle
// 80%, the part every shape keeps). Run under Node by scripts/web at build time:
//   node railshot_icons.js <folder>   writes icon-192.png, icon-512.png and favicon.png there
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "game/widgets/icon_designs.h"
#include "platform/image/image.h"
#include "platform/render/png_file.h"
#include "platform/ui/icon_atlas.h"

namespace {

constexpr rs::Rgba8 kBackground{20, 24, 36, 255};  // the loading screen's colour
constexpr float kIconShare = 0.7f;                 // of the width, inside the maskable safe zone

// One atlas pixel channel between four neighbours, for a smooth enlargement of the cell.
float Sample(const rs::Image& atlas, float x, float y, int channel) {
  const int x0 = std::clamp(static_cast<int>(std::floor(x)), 0, atlas.Width() - 1);
  const int y0 = std::clamp(static_cast<int>(std::floor(y)), 0, atlas.Height() - 1);
  const int x1 = std::min(x0 + 1, atlas.Width() - 1), y1 = std::min(y0 + 1, atlas.Height() - 1);
  const float fx = x - std::floor(x), fy = y - std::floor(y);
  auto at = [&](int px, int py) {
    const rs::Rgba8& c = atlas.At(px, py);
    const uint8_t v[4] = {c.r, c.g, c.b, c.a};
    return static_cast<float>(v[channel]);
  };
  return (at(x0, y0) * (1 - fx) + at(x1, y0) * fx) * (1 - fy) + (at(x0, y1) * (1 - fx) + at(x1, y1) * fx) * fy;
}

rs::Image Icon(const rs::ui::Sprite& sprite, int size) {
  rs::Image icon(size, size, kBackground);
  const rs::Image& atlas = *sprite.texture;
  const float drawn = kIconShare * static_cast<float>(size);
  const float offset = (static_cast<float>(size) - drawn) / 2.0f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float u = (static_cast<float>(x) + 0.5f - offset) / drawn,
                  v = (static_cast<float>(y) + 0.5f - offset) / drawn;
      if (u < 0 || u > 1 || v < 0 || v > 1) continue;
      const float ax = sprite.rect.x + u * sprite.rect.z - 0.5f, ay = sprite.rect.y + v * sprite.rect.w - 0.5f;
      const float alpha = Sample(atlas, ax, ay, 3) / 255.0f;
      rs::Rgba8& out = icon.At(x, y);
      // The atlas holds straight (not premultiplied) colour: blend it over the background.
      auto blend = [&](uint8_t under, int channel) {
        return static_cast<uint8_t>(std::lround(Sample(atlas, ax, ay, channel) * alpha + under * (1 - alpha)));
      };
      out = {blend(out.r, 0), blend(out.g, 1), blend(out.b, 2), 255};
    }
  return icon;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: railshot_icons <folder>\n");
    return 2;
  }
  const std::string folder = argv[1];
  const rs::ui::IconAtlas atlas(game::GameIconDesigns());
  const rs::ui::Sprite crosshair = atlas.Get("crosshair");
  if (!crosshair) return 1;
  for (const auto& [name, size] : {std::pair{"icon-192.png", 192}, {"icon-512.png", 512}, {"favicon.png", 48}})
    if (!rs::WritePng(Icon(crosshair, size), folder + "/" + name)) return 1;
  return 0;
}
