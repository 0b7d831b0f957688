#pragma once
// The hook for the game's autoplay bot: each frame it asks the bot where the pointer is and
// whether it is held, and turns the change from the previous frame into pointer events.
#include "platform/input/input_source.h"

#include <glm/vec2.hpp>

#include <functional>

namespace rs::input {

struct BotPointer {
  bool held = false;
  glm::vec2 position{0.0f};  // screen pixels from the bottom-left
  bool spaceKey = false;     // a debug key press this frame
};

class BotInputSource : public InputSource {
 public:
  using Brain = std::function<BotPointer(const PollContext&)>;
  explicit BotInputSource(Brain brain) : _brain(std::move(brain)) {}

  void Poll(const PollContext& context, std::vector<InputEvent>& out) override;

 private:
  Brain _brain;
  bool _held = false;
};

}  // namespace rs::input
