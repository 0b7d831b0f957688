/*
 * Lays the icon designs out in a grid, eight to a row in list order, and registers a named sprite
 * for each one straight away. Painting waits in a callback held by the image. Both the callback
 * and the sprite loop take positions from CellCorner, so pixels and sprite rectangles agree.
 */
#include "platform/ui/icon_atlas.h"

#include "platform/log/log.h"
#include "platform/ui/icon_designs.h"

namespace rs::ui {

namespace {

constexpr int kColumns = 8;

// Index 10 is column 2, row 1, so its corner is (256, 128).
glm::ivec2 CellCorner(size_t i) {
  return glm::ivec2(static_cast<int>(i % kColumns), static_cast<int>(i / kColumns)) * IconAtlas::kCellSize;
}

}  // namespace

// The icons are painted when the atlas's pixels are first read (by the renderer), so a headless
// run, which never reads them, never pays for painting.
IconAtlas::IconAtlas() {
  // Shared ownership keeps the designs alive for the callback, which runs after the constructor
  // has returned.
  const auto designs = std::make_shared<const std::vector<IconDesign>>(IconDesigns(kPartLevels, kModeSwitchFrames));
  // Rounds up so a partly filled last row still gets space: 42 designs need 6 rows.
  const int rows = (static_cast<int>(designs->size()) + kColumns - 1) / kColumns;
  _texture = std::make_shared<rs::Image>(kColumns * kCellSize, rows * kCellSize, [designs](rs::Image& atlas) {
    for (size_t i = 0; i < designs->size(); ++i) {
      IconPainter painter(kCellSize);
      (*designs)[i].paint(painter);
      const glm::ivec2 corner = CellCorner(i);
      painter.WriteTo(atlas, corner.x, corner.y);
    }
  });
  for (size_t i = 0; i < designs->size(); ++i) {
    const IconDesign& design = (*designs)[i];
    const glm::vec2 corner = CellCorner(i);
    const float inset = design.inset;
    _sprites[design.name] =
        Sprite{_texture, {corner.x + inset, corner.y + inset, kCellSize - 2.0f * inset, kCellSize - 2.0f * inset},
               design.border};
  }
}

const IconAtlas& IconAtlas::Shared() {
  static const IconAtlas atlas;
  return atlas;
}

Sprite IconAtlas::Get(std::string_view name) const {
  auto it = _sprites.find(name);
  if (it != _sprites.end()) return it->second;
  log::Error("The icon atlas has no icon named \"{}\"", name);
  return {};
}

bool IconAtlas::Has(std::string_view name) const { return _sprites.find(name) != _sprites.end(); }

std::vector<std::string> IconAtlas::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, sprite] : _sprites) names.push_back(name);
  return names;
}

}  // namespace rs::ui
