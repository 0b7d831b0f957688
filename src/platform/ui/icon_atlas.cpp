#include "platform/ui/icon_atlas.h"

#include "platform/log/log.h"
#include "platform/ui/icon_designs.h"

namespace rs::ui {

namespace {
constexpr int kColumns = 8;
}

IconAtlas::IconAtlas() {
  const std::vector<IconDesign> designs = IconDesigns(kPartLevels, kModeSwitchFrames);
  const int rows = (static_cast<int>(designs.size()) + kColumns - 1) / kColumns;
  _texture = std::make_shared<rs::Image>(kColumns * kCellSize, rows * kCellSize);
  for (size_t i = 0; i < designs.size(); ++i) {
    const IconDesign& design = designs[i];
    const int x = static_cast<int>(i % kColumns) * kCellSize;
    const int y = static_cast<int>(i / kColumns) * kCellSize;
    IconPainter painter(kCellSize);
    design.paint(painter);
    painter.WriteTo(*_texture, x, y);
    const float inset = design.inset;
    _sprites[design.name] = Sprite{_texture,
                                   {static_cast<float>(x) + inset, static_cast<float>(y) + inset,
                                    kCellSize - 2.0f * inset, kCellSize - 2.0f * inset},
                                   design.border};
  }
  _texture->Touch();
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
