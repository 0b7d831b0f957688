#pragma once
// The presses the autoplay bot makes that are not shots: the tap-to-play prompt once it is
// armed (on the hint over the first enemy), the button of the success or fail panel, the close
// button of an advert on show, and the button of a screen without a level (the error screen).
#include <optional>

#include <glm/vec2.hpp>

#include "platform/core/ref.h"

namespace rs {
class World;
}

namespace game {

struct BotPress {
  glm::vec2 screen{0.0f};     // pixels from the bottom-left
  rs::Ref<rs::Tracked> what;  // the prompt or button, so a new one can be told from the last
};

// What asks for a press now, if anything.
std::optional<BotPress> FindPromptPress(rs::World& world);

// True while the level still waits for its first tap (the tap-to-play prompt is up).
bool WaitingForStart(const rs::World& world);

}  // namespace game
