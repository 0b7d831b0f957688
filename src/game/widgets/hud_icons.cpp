#include "game/widgets/hud_icons.h"

namespace game {

const rs::ui::IconAtlas& GameIcons() { return rs::ui::IconAtlas::Shared(); }

}  // namespace game
