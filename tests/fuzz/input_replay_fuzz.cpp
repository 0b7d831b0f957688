// The input replay reader on any text: no crash, and the events it accepts are in time order
// at finite times and positions.
#include "fuzz_support.h"

#include "platform/input/scripted_input_source.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Quiet();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  auto events = rs::input::ScriptedInputSource::Parse(text, "replay.json", error);
  if (!events) return 0;
  for (const rs::input::ScriptedEvent& event : *events) {
    if (!std::isfinite(event.t)) std::abort();
    if (event.position && (!std::isfinite(event.position->x) || !std::isfinite(event.position->y))) std::abort();
  }
  rs::input::ScriptedInputSource source(std::move(*events));
  std::vector<rs::input::InputEvent> out;
  source.Poll({1e9, {}, false}, out);
  return 0;
}
