/*
 * Each GameIcons call registers the design function again before returning the shared atlas, so
 * callers need no set-up order.
 */
#include "game/widgets/hud_icons.h"

#include "game/widgets/icon_designs.h"

namespace game {

void RegisterGameIcons() { rs::ui::IconAtlas::RegisterDesigns(&GameIconDesigns); }

const rs::ui::IconAtlas& GameIcons() {
  RegisterGameIcons();
  return rs::ui::IconAtlas::Shared();
}

}  // namespace game
