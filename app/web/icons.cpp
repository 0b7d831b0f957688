// Draws the installed game's icons from the game's own icon designs: the crosshair on the game's
// dark blue, painted at each icon's own size (not scaled up from the small atlas cell), full
// bleed so a launcher may cut any shape (maskable: the crosshair stays inside the middle 80%,
// the part every shape keeps). Run under Node by scripts/web at build time:
//   node railshot_icons.js <folder>   writes icon-192.png, icon-512.png and favicon.png there
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "game/widgets/icon_designs.h"
#include "platform/image/image.h"
#include "platform/render/png_file.h"
#include "platform/ui/icon_painter.h"

namespace {

constexpr rs::Rgba8 kBackground{20, 24, 36, 255};  // the loading screen's colour
constexpr float kIconShare = 0.7f;                 // of the width, inside the maskable safe zone

rs::Image Icon(const rs::ui::IconDesign& design, int size) {
  const int drawn = static_cast<int>(std::lround(kIconShare * static_cast<float>(size)));
  const int offset = (size - drawn) / 2;
  rs::ui::IconPainter painter(drawn);
  design.paint(painter);
  rs::Image painted(drawn, drawn);
  painter.WriteTo(painted, 0, 0);
  rs::Image icon(size, size, kBackground);
  for (int y = 0; y < drawn; ++y)
    for (int x = 0; x < drawn; ++x) {
      const rs::Rgba8& c = painted.At(x, y);
      rs::Rgba8& out = icon.At(x + offset, y + offset);
      // The painter gives straight (not premultiplied) colour: blend it over the background.
      const float alpha = static_cast<float>(c.a) / 255.0f;
      auto blend = [alpha](uint8_t over, uint8_t under) {
        return static_cast<uint8_t>(
            std::lround(static_cast<float>(over) * alpha + static_cast<float>(under) * (1 - alpha)));
      };
      out = {blend(c.r, out.r), blend(c.g, out.g), blend(c.b, out.b), 255};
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
  const std::vector<rs::ui::IconDesign> designs = game::GameIconDesigns();
  const auto crosshair =
      std::find_if(designs.begin(), designs.end(), [](const auto& d) { return d.name == "crosshair"; });
  if (crosshair == designs.end()) {
    std::fprintf(stderr, "railshot_icons: the game has no \"crosshair\" icon design\n");
    return 1;
  }
  for (const auto& [name, size] : {std::pair{"icon-192.png", 192}, {"icon-512.png", 512}, {"favicon.png", 48}})
    if (!rs::WritePng(Icon(*crosshair, size), folder + "/" + name)) {
      std::fprintf(stderr, "railshot_icons: could not write %s/%s\n", folder.c_str(), name);
      return 1;
    }
  return 0;
}
