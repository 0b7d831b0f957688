#pragma once
// Icons looked up by name and drawn procedurally into one atlas when its pixels are first read:
// the designs it is given, then the runtime's white shapes (icon_designs.h).
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/icon_designs.h"
#include "platform/ui/sprite.h"

namespace rs::ui {

class IconAtlas {
  struct Painting;

 public:
  static constexpr int kCellSize = 128;

  explicit IconAtlas(std::vector<IconDesign> designs);
  // The run's one atlas, made on first use from the designs registered by then, and shared by
  // every screen that shows its icons.
  static const IconAtlas& Shared();
  // Adds designs to the shared atlas (each source once, in the order given); a source new after
  // the atlas's first use is reported and left out.
  static void RegisterDesigns(std::vector<IconDesign> (*source)());

  // Paints the next icon ahead of the atlas's first read, so that a caller can spread the
  // painting over several short steps (a browser's first frames); false once all are painted.
  bool PaintAhead() const;

  // The named sprite; an unknown name logs an error and gives an empty sprite (a plain colour).
  Sprite Get(std::string_view name) const;
  bool Has(std::string_view name) const;
  std::vector<std::string> Names() const;
  const std::shared_ptr<rs::Image>& Texture() const { return _texture; }

 private:
  std::shared_ptr<Painting> _painting;
  std::shared_ptr<rs::Image> _texture;
  std::map<std::string, Sprite, std::less<>> _sprites;
};

}  // namespace rs::ui
