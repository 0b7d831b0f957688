#pragma once
// The game's icon atlas: the runtime's shared atlas with the game's designs registered, drawn
// once on first use and shared by every HUD widget and template for the rest of the run.
#include "platform/ui/icon_atlas.h"

namespace game {

// Registers the game's designs with the shared atlas: the app does it before anything shows an
// icon (the publisher's stand-in advert shows the crosshair), GameIcons on its first use.
void RegisterGameIcons();
const rs::ui::IconAtlas& GameIcons();

}  // namespace game
