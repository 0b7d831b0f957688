#include "platform/ui/icon_atlas.h"

#include <algorithm>
#include <utility>

#include "platform/log/log.h"

namespace rs::ui {

namespace {

constexpr int kColumns = 8;

std::vector<std::vector<IconDesign> (*)()>& Sources() {
  static std::vector<std::vector<IconDesign> (*)()> sources;
  return sources;
}
bool sharedMade = false;

glm::ivec2 CellCorner(size_t i) {
  return glm::ivec2(static_cast<int>(i % kColumns), static_cast<int>(i / kColumns)) * IconAtlas::kCellSize;
}

}  // namespace

// The icons are painted when the atlas's pixels are first read (by the renderer), so a headless
// run, which never reads them, never pays for painting.
IconAtlas::IconAtlas(std::vector<IconDesign> given) {
  for (IconDesign& shape : ShapeDesigns()) given.push_back(std::move(shape));
  const auto designs = std::make_shared<const std::vector<IconDesign>>(std::move(given));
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
        Sprite{_texture,
               {corner.x + inset, corner.y + inset, kCellSize - 2.0f * inset, kCellSize - 2.0f * inset},
               design.border};
  }
}

const IconAtlas& IconAtlas::Shared() {
  static const IconAtlas atlas = [] {
    sharedMade = true;
    std::vector<IconDesign> designs;
    for (auto* source : Sources())
      for (IconDesign& design : source()) designs.push_back(std::move(design));
    return IconAtlas(std::move(designs));
  }();
  return atlas;
}

void IconAtlas::RegisterDesigns(std::vector<IconDesign> (*source)()) {
  std::vector<std::vector<IconDesign> (*)()>& sources = Sources();
  if (std::find(sources.begin(), sources.end(), source) != sources.end()) return;
  if (sharedMade) {
    log::Error("Icon designs registered after the shared icon atlas was made are left out");
    return;
  }
  sources.push_back(source);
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
