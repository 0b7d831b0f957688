/*
 * Hands out one shared icon atlas, built on the first call.
 */
#include "game/ui/hud_icons.h"

namespace game {

const rs::ui::IconAtlas& GameIcons() {
  static const rs::ui::IconAtlas atlas;
  return atlas;
}

}  // namespace game
