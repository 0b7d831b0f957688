#pragma once
// The game's icons, looked up by name and drawn procedurally into one atlas when its pixels are
// first read: ammunition ("bullet", "bullet_spent", "rocket", "rocket_spent"), "coin", the
// tutorial "hand", "tick", "lock", "crosshair", the weapon part icons per level ("muzzle_0"..
// "muzzle_3", "scope_*", "magazine_*", "launcher_*"), the mode switch frames ("mode_switch_0"..
// "mode_switch_5", a gun turning into a wrench with an upgrade arrow), "evolve", "heart", the
// haptics switch ("vibrate", "vibrate_off"), white shapes for tinting: "panel_rounded"
// (nine-slice), "circle", "ring", "white", and "edge_glow" (nine-slice: a soft rim that fades
// inwards, for screen-edge flashes).
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/sprite.h"

namespace rs::ui {

class IconAtlas {
 public:
  static constexpr int kCellSize = 128;
  static constexpr int kPartLevels = 4;
  static constexpr int kModeSwitchFrames = 6;

  IconAtlas();
  // The run's one atlas, made on first use and shared by every screen that shows its icons.
  static const IconAtlas& Shared();

  // The named sprite; an unknown name logs an error and gives an empty sprite (a plain colour).
  Sprite Get(std::string_view name) const;
  bool Has(std::string_view name) const;
  std::vector<std::string> Names() const;
  const std::shared_ptr<rs::Image>& Texture() const { return _texture; }

 private:
  std::shared_ptr<rs::Image> _texture;
  std::map<std::string, Sprite, std::less<>> _sprites;
};

}  // namespace rs::ui
