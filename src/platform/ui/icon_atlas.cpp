/*
 * Lays out named icons in a grid of equal cells and hands out sprites that point into one shared
 * texture. Registered sources supply the designs for the shared atlas, which is built on first
 * use. Sprite rectangles are computed at construction, while painting happens step by step through
 * PaintAhead or all at once when the pixels are read. Both routes work on the same Painting, so no
 * icon is painted twice.
 */
#include "platform/ui/icon_atlas.h"

#include <algorithm>
#include <utility>

#include "platform/log/log.h"

namespace rs::ui {

namespace {

constexpr int kColumns = 8;

// A function-local static is constructed on first call, so registering also works during static
// initialisation of another source file.
std::vector<std::vector<IconDesign> (*)()>& Sources() {
  static std::vector<std::vector<IconDesign> (*)()> sources;
  return sources;
}
bool sharedMade = false;

// Cells fill row by row: with 8 columns, icon 10 sits in column 2, row 1.
glm::ivec2 CellCorner(size_t i) {
  return glm::ivec2(static_cast<int>(i % kColumns), static_cast<int>(i / kColumns)) * IconAtlas::kCellSize;
}

}  // namespace

// The icons painted so far, in atlas order, into the picture the atlas's texture takes over.
struct IconAtlas::Painting {
  std::vector<IconDesign> designs;
  size_t next = 0;
  rs::Image canvas;

  // Rounds up so that a partly filled last row gets its space: 9 icons need (9 + 7) / 8 = 2 rows.
  int Rows() const { return (static_cast<int>(designs.size()) + kColumns - 1) / kColumns; }
  // Paints up to but not including `end`, resuming at `next`; the canvas is allocated only when
  // painting first starts.
  void PaintThrough(size_t end) {
    if (canvas.Width() == 0) canvas = rs::Image(kColumns * kCellSize, Rows() * kCellSize);
    for (; next < std::min(end, designs.size()); ++next) {
      IconPainter painter(kCellSize);
      designs[next].paint(painter);
      const glm::ivec2 corner = CellCorner(next);
      painter.WriteTo(canvas, corner.x, corner.y);
    }
  }
};

// The icons are painted when the atlas's pixels are first read (by the renderer), so a headless
// run, which never reads them, never pays for painting; those painted ahead are kept.
IconAtlas::IconAtlas(std::vector<IconDesign> given) : _painting(std::make_shared<Painting>()) {
  // Shapes follow the given icons, and a later sprite replaces an earlier one of the same name, so
  // a shape wins over a given icon.
  for (IconDesign& shape : ShapeDesigns()) given.push_back(std::move(shape));
  _painting->designs = std::move(given);
  const std::vector<IconDesign>& designs = _painting->designs;
  const int rows = _painting->Rows();
  _texture =
      std::make_shared<rs::Image>(kColumns * kCellSize, rows * kCellSize, [painting = _painting](rs::Image& atlas) {
        // The closure co-owns the painting instead of pointing at the IconAtlas, so it does not
        // depend on that object's address or lifetime.
        painting->PaintThrough(painting->designs.size());
        atlas = std::move(painting->canvas);
      });
  for (size_t i = 0; i < designs.size(); ++i) {
    const IconDesign& design = designs[i];
    const glm::vec2 corner = CellCorner(i);
    // The inset trims every side: an inset of 4 moves the corner by 4 and takes 8 off width and
    // height.
    const float inset = design.inset;
    _sprites[design.name] =
        Sprite{_texture,
               {corner.x + inset, corner.y + inset, kCellSize - 2.0f * inset, kCellSize - 2.0f * inset},
               design.border};
  }
}

// Paints one icon per call and tells whether more remain; three icons give true, true, false. The
// first check also keeps it off the canvas once the texture has taken it.
bool IconAtlas::PaintAhead() const {
  if (_painting->next >= _painting->designs.size()) return false;
  _painting->PaintThrough(_painting->next + 1);
  return _painting->next < _painting->designs.size();
}

const IconAtlas& IconAtlas::Shared() {
  static const IconAtlas atlas = [] {
    // Set before the sources run, so a source that registers another one is refused instead of
    // growing the list being iterated.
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
  // Checked first, so repeating a registration stays silent even after the shared atlas exists.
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
