#pragma once
// The game's icon atlas, drawn once on first use and shared by every HUD widget and template
// for the rest of the run.
#include "platform/ui/icon_atlas.h"

namespace game {

const rs::ui::IconAtlas& GameIcons();

}  // namespace game
