#pragma once
// Pointer and key events at set real times since the world started, for tests and replays.
// A script file (--input FILE) is JSON:
//   {"events": [{"t": 0.5, "type": "down", "x": 540, "y": 960},
//               {"t": 0.6, "type": "move", "x": 560, "y": 900},
//               {"t": 0.7, "type": "up"},
//               {"t": 1.0, "type": "tap", "x": 540, "y": 960},
//               {"t": 2.0, "type": "key", "key": "space"}]}
// with x, y in screen pixels from the bottom-left. "up" may give x, y; without them the
// pointer is released where it is. "tap" is a down and an up at the same time, which the
// input system spreads over two frames. Events fire on the first frame whose real time has
// reached their t; events of equal t keep their order.
#include "platform/input/input_source.h"

#include <glm/vec2.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rs::input {

struct ScriptedEvent {
  double t = 0.0;
  InputEventType type = InputEventType::PointerMove;
  std::optional<glm::vec2> position;  // absent on an up that releases in place
  Key key = Key::Space;
};

class ScriptedInputSource : public InputSource {
 public:
  ScriptedInputSource() = default;
  explicit ScriptedInputSource(std::vector<ScriptedEvent> events);

  // The script in `file`. A missing or malformed file logs an error naming the file and the
  // JSON path of the fault and gives a source with no events.
  static std::unique_ptr<ScriptedInputSource> FromFile(const std::filesystem::path& file);
  // The events of a script text, or nullopt with `error` naming `sourceName` and the path.
  static std::optional<std::vector<ScriptedEvent>> Parse(std::string_view text, std::string_view sourceName,
                                                         std::string& error);

  // Adding events from code (tests); each is placed in time order after those of equal t.
  ScriptedInputSource& Down(double t, glm::vec2 position);
  ScriptedInputSource& Move(double t, glm::vec2 position);
  ScriptedInputSource& Up(double t);
  ScriptedInputSource& Up(double t, glm::vec2 position);
  ScriptedInputSource& Tap(double t, glm::vec2 position);
  ScriptedInputSource& KeyPress(double t, Key key);

  void Poll(const PollContext& context, std::vector<InputEvent>& out) override;

  // Events not yet delivered; a replay is over when this reaches 0.
  size_t Remaining() const { return _events.size() - _next; }

 private:
  void Add(ScriptedEvent event);

  std::vector<ScriptedEvent> _events;  // sorted by t, stable
  size_t _next = 0;
  glm::vec2 _position{0.0f};
};

}  // namespace rs::input
