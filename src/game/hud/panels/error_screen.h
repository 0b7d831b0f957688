#pragma once
// The screen a level that cannot be built shows instead: what went wrong, in the HUD's look, and
// one button that skips the level. The screen's root carries a LevelErrorScreen, so a headless
// run can tell it apart from a level and stop with the problems.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/scene_object.h"

namespace rs {
class World;
}

namespace game {

class LevelErrorScreen : public rs::Component {
 public:
  std::string levelName;
  std::vector<std::string> problems;
};

// Builds the screen as top-level objects of the current scene; `onSkip` runs on the button,
// which reads `button`.
void BuildErrorScreen(rs::World& world, const std::string& levelName, const std::vector<std::string>& problems,
                      std::function<void()> onSkip, const std::string& button = "SKIP LEVEL");

}  // namespace game
