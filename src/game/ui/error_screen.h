#pragma once
// The screen a level that cannot be built shows instead: what went wrong, in the HUD's look, and
// one button back to the start.
#include <functional>
#include <string>
#include <vector>

namespace rs {
class World;
}

namespace game {

// Builds the screen as top-level objects of the current scene; `onBack` runs on the button.
void BuildErrorScreen(rs::World& world, const std::string& levelName, const std::vector<std::string>& problems,
                      std::function<void()> onBack);

}  // namespace game
