/*
 * Checks how a JSON input script on disk becomes timed pointer and key events, and what is left
 * when the script is faulty. Each test loads a path through FromFile while a log capture is alive,
 * then reads Remaining or drains the source by polling with a time. A sound script gives out the
 * events due by that time, sorted by time and not by their place in the file. A faulty one still
 * gives a source that can be asked, but it holds no events and exactly one error is logged.
 */
#include <gtest/gtest.h>

#include "platform/input/scripted_input_source.h"
#include "platform/log/log.h"

#include <filesystem>
#include <fstream>

namespace rs::input {
namespace {

// The unnamed stream is destroyed at the end of its statement, which flushes and closes the file,
// so the caller can load the path at once. The caller removes the file.
std::filesystem::path WriteScript(const std::string& name, const std::string& text) {
  const auto path = std::filesystem::temp_directory_path() / ("railshot_input_" + name + ".json");
  std::ofstream(path) << text;
  return path;
}

std::vector<InputEvent> PollAll(ScriptedInputSource& source, double time) {
  std::vector<InputEvent> out;
  source.Poll({time, {}, false}, out);
  return out;
}

TEST(ScriptedInputFile, ReadsEveryEventKindInTimeOrder) {
  const auto path = WriteScript("good", R"({"events": [
      {"t": 2.0, "type": "key", "key": "space"},
      {"t": 0.5, "type": "down", "x": 540, "y": 960},
      {"t": 0.6, "type": "move", "x": 500.5, "y": 900},
      {"t": 0.7, "type": "up"},
      {"t": 1, "type": "tap", "x": 10, "y": 20},
      {"t": 1.5, "type": "up", "x": 1, "y": 2}]})");
  // Must exist before the load, since the script is read and judged inside FromFile.
  log::Capture capture;
  auto source = ScriptedInputSource::FromFile(path);
  EXPECT_TRUE(capture.Errors().empty());
  EXPECT_EQ(source->Remaining(), 7u);  // the tap is a down and an up

  // The earliest event is due at 0.5, although the file lists the key at 2.0 first. The next poll,
  // at exactly 2.0, must include that key: an event is due at its own time.
  EXPECT_TRUE(PollAll(*source, 0.49).empty());
  const auto events = PollAll(*source, 2.0);
  const std::vector<InputEventType> types = {
      InputEventType::PointerDown, InputEventType::PointerMove, InputEventType::PointerUp, InputEventType::PointerDown,
      InputEventType::PointerUp,   InputEventType::PointerUp,   InputEventType::KeyDown};
  ASSERT_EQ(events.size(), types.size());
  for (size_t i = 0; i < types.size(); ++i) EXPECT_EQ(events[i].type, types[i]) << i;
  EXPECT_EQ(events[1].position, glm::vec2(500.5f, 900));
  EXPECT_EQ(events[2].position, glm::vec2(500.5f, 900));  // released in place
  EXPECT_EQ(events[4].position, glm::vec2(10, 20));
  EXPECT_EQ(events[5].position, glm::vec2(1, 2));
  std::filesystem::remove(path);
}

TEST(ScriptedInputFile, AFaultyScriptNamesTheFileAndWhereAndGivesNoEvents) {
  struct Case {
    const char* name;
    const char* text;
    const char* where;  // expected in the error
  };
  // Nothing closes these brackets, yet the expected error is about depth: the nesting limit has to
  // stop the parser before it finds the end missing. The string must outlive the table, which
  // keeps only its c_str().
  const std::string deep = "{\"events\": " + std::string(100000, '[');
  const Case cases[] = {
      {"broken", R"({"events": [)", "invalid JSON at line"},
      {"no_list", R"({"taps": []})", "/events: missing"},
      {"not_list", R"({"events": 3})", "/events: expected an array"},
      {"entry", R"({"events": [{"t": 0, "type": "up"}, 7]})", "/events/1: expected an object"},
      {"time", R"({"events": [{"t": "soon", "type": "up"}]})", "/events/0/t: expected a number"},
      {"negative", R"({"events": [{"t": -1, "type": "up"}]})", "/events/0/t: must not be negative"},
      {"type", R"({"events": [{"t": 0, "type": "swipe"}]})", "/events/0/type: unknown event type \"swipe\""},
      {"coords", R"({"events": [{"t": 0, "type": "tap", "x": 5}]})", "/events/0/y: missing"},
      {"key", R"({"events": [{"t": 0, "type": "key", "key": "enter"}]})", "/events/0/key: unknown key"},
      {"overflow", R"({"events": [{"t": 1e400, "type": "up"}]})", "invalid JSON: number overflow"},
      {"far", R"({"events": [{"t": 0, "type": "tap", "x": 1e300, "y": 5}]})", "/events/0/x: expected a number of"},
      {"deep", deep.c_str(), "invalid JSON: arrays and objects nested deeper than 64"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto path = WriteScript(c.name, c.text);
    log::Capture capture;
    auto source = ScriptedInputSource::FromFile(path);
    EXPECT_EQ(source->Remaining(), 0u);
    const auto errors = capture.Errors();
    // Fatal, because errors[0] is read next. In the "entry" case the first event is valid and only
    // index 1 is wrong, yet nothing remains: one bad entry discards the whole script.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(path.string()), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.where), std::string::npos) << errors[0];
    std::filesystem::remove(path);
  }
}

TEST(ScriptedInputFile, AMissingFileIsAnErrorNamingIt) {
  log::Capture capture;
  auto source = ScriptedInputSource::FromFile("/nonexistent/replay.json");
  EXPECT_EQ(source->Remaining(), 0u);
  ASSERT_EQ(capture.Errors().size(), 1u);
  EXPECT_NE(capture.Errors()[0].find("/nonexistent/replay.json"), std::string::npos);
}

}  // namespace
}  // namespace rs::input
