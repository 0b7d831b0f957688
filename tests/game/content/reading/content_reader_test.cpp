// The one reader every content file goes through: each kind of value, its fault lines, limits,
// lists, objects and whole files.
#include "game/content/reading/content_reader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "game/content/keys/weapon_part_type.h"
#include "platform/files/temp_folder.h"
#include "platform/log/log.h"

namespace game {

// A two-value enum for this test alone; its fault line lists the choices, "(Left or Right)", which
// the one for `WeaponPartType` doesn't.
enum class Side { Left, Right };

// Supplies the texts for `Side`. It has to stand before the first `Get<Side>`, because a
// specialization must be declared before a use that would instantiate the template.
template <>
struct EnumNames<Side> {
  // Appears word for word in the fault line: unknown side "Up".
  static constexpr std::string_view type = "side";
  static constexpr std::array<std::string_view, 2> names = {"Left", "Right"};
};

namespace {

struct ValueCase {
  const char* value;  // the JSON under "v"
  // Does the read and judges it. `Get` gives an empty result on a fault, so `!o.Get<float>("v")`
  // means that nothing was read, not that the value was zero.
  std::function<bool(ContentObject&)> readsAsExpected;
  // The complete fault lines in the order they are reported; empty when the value is good.
  std::vector<std::string> errors;
};

TEST(ContentReader, EachKindOfValueReadsOrNamesItsFault) {
  // Some values sit right at an edge. 1e39 is valid JSON but beyond the largest float, about
  // 3.4e38, so it is a fault and doesn't become infinity. In "#FF0033" the last pair is hex 33,
  // which is 51, giving 51 / 255 = 0.2 for blue. `Above(0)` refuses 0 itself, while `AtLeast(3)`
  // accepts 3. A limit on a vector checks each component but the fault shows the whole vector; on
  // a list it names the item, as in v[1].
  const ValueCase cases[] = {
      {"1.5", [](ContentObject& o) { return o.Get<float>("v") == 1.5f; }, {}},
      {"\"fast\"",
       [](ContentObject& o) { return !o.Get<float>("v"); },
       {"t.json: v: expected a number, found \"fast\""}},
      {"1e39", [](ContentObject& o) { return !o.Get<float>("v"); }, {"t.json: v: expected a number, found 1e+39"}},
      {"-4", [](ContentObject& o) { return o.Get<int32_t>("v") == -4; }, {}},
      {"2.5",
       [](ContentObject& o) { return !o.Get<int32_t>("v"); },
       {"t.json: v: expected a whole number in the int32 range, found 2.5"}},
      {"1", [](ContentObject& o) { return !o.Get<bool>("v"); }, {"t.json: v: expected true or false, found 1"}},
      {"7", [](ContentObject& o) { return !o.Get<std::string>("v"); }, {"t.json: v: expected a string, found 7"}},
      {"[1, 2]", [](ContentObject& o) { return o.Get<glm::vec2>("v") == glm::vec2(1, 2); }, {}},
      {"[1, \"a\", 3]",
       [](ContentObject& o) { return !o.Get<glm::vec3>("v"); },
       {"t.json: v: expected [x, y, z], found [1,\"a\",3]"}},
      {"[1, 0.5, 0]", [](ContentObject& o) { return o.Get<Rgb>("v") == glm::vec3(1, 0.5f, 0); }, {}},
      {"[1, 0]", [](ContentObject& o) { return !o.Get<Rgb>("v"); }, {"t.json: v: expected [r, g, b], found [1,0]"}},
      {"[1, 0, 0, 0.5]", [](ContentObject& o) { return o.Get<Rgba>("v") == glm::vec4(1, 0, 0, 0.5f); }, {}},
      {"[1, 0, 0]",
       [](ContentObject& o) { return !o.Get<Rgba>("v"); },
       {"t.json: v: expected [r, g, b, a], found [1,0,0]"}},
      {"\"#FF0033\"", [](ContentObject& o) { return o.Get<HexRgb>("v") == glm::vec3(1, 0, 51 / 255.0f); }, {}},
      {"\"#ff00g0\"",
       [](ContentObject& o) { return !o.Get<HexRgb>("v"); },
       {"t.json: v: expected a colour \"#rrggbb\", found \"#ff00g0\""}},
      {"\"SCOPE\"", [](ContentObject& o) { return o.Get<WeaponPartType>("v") == WeaponPartType::SCOPE; }, {}},
      {"\"BARREL\"",
       [](ContentObject& o) { return !o.Get<WeaponPartType>("v"); },
       {"t.json: v: unknown WeaponPartType \"BARREL\""}},
      {"\"Up\"",
       [](ContentObject& o) { return !o.Get<Side>("v"); },
       {"t.json: v: unknown side \"Up\" (Left or Right)"}},
      {"0", [](ContentObject& o) { return !o.Get<float>("v", Above(0)); }, {"t.json: v: must be above 0, found 0"}},
      {"3", [](ContentObject& o) { return o.Get<int32_t>("v", AtLeast(3)) == 3; }, {}},
      {"2",
       [](ContentObject& o) { return !o.Get<int32_t>("v", AtLeast(3)); },
       {"t.json: v: must be at least 3, found 2"}},
      {"[4, 0, 4]",
       [](ContentObject& o) { return !o.Get<glm::vec3>("v", Above(0)); },
       {"t.json: v: each component must be above 0, found [4,0,4]"}},
      {"[[0, 1], [2, 3]]",
       [](ContentObject& o) {
         // The type is spelled out on the right because a bare braced list can't be an operand of
         // `==`.
         return o.Get<std::vector<glm::vec2>>("v") == std::vector<glm::vec2>{{0, 1}, {2, 3}};
       },
       {}},
      // A list is all or nothing, and every bad item is named.
      {"[1, \"two\", 3, 4.5]",
       [](ContentObject& o) { return !o.Get<std::vector<int32_t>>("v"); },
       {"t.json: v[1]: expected a whole number in the int32 range, found \"two\"",
        "t.json: v[3]: expected a whole number in the int32 range, found 4.5"}},
      {"[1, -2]",
       [](ContentObject& o) { return !o.Get<std::vector<float>>("v", AtLeast(0)); },
       {"t.json: v[1]: must be at least 0, found -2"}},
      {"{}",
       [](ContentObject& o) { return !o.Get<std::vector<float>>("v"); },
       {"t.json: v: expected an array, found {}"}},
  };
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(c.value);
    rs::log::Capture capture;
    ContentFile file = ContentFile::FromText(std::string("{\"v\": ") + c.value + "}", "t.json");
    // This must run before the two checks below, since the faults arise from the read itself.
    EXPECT_TRUE(c.readsAsExpected(file.Root()));
    EXPECT_EQ(file.Reader().Errors(), c.errors);
    // The log must carry the same lines as the reader's own list, so a good value logs no error.
    EXPECT_EQ(capture.Errors(), c.errors);
  }
}

TEST(ContentReader, AnObjectKeepsValuesItCannotUseAndWarnsAboutKeysNobodyAskedFor) {
  // Declared outside the inner block so that it outlives the file and still holds what is logged
  // up to the file's end.
  rs::log::Capture capture;
  float speed = 2.0f;
  int32_t count = 5;
  std::string name = "before";
  glm::vec3 color{0.5f};
  {
    // "sped" and "colour" are misspelt neighbours of keys that do get read, and the middle item of
    // "items" isn't an object.
    ContentFile file = ContentFile::FromText(
        R"({"speed": "fast", "sped": 3, "part": {"colour": [1, 0, 0], "color": [1, 0, 0]},
            "items": [{"n": 1}, 2, {"m": 3}]})",
        "t.json");
    ContentObject& root = file.Root();
    EXPECT_FALSE(root.Read("speed", speed));                // faulty: kept
    // True here means no fault, not that a value arrived: an absent optional key leaves `count` at
    // 5.
    EXPECT_TRUE(root.Read("count", count));                 // absent and optional: kept
    EXPECT_FALSE(root.Read("name", name, Need::Required));  // absent and required
    // `Rgb` selects how the value is checked and worded in faults; the result is stored in a plain
    // `glm::vec3`.
    EXPECT_TRUE(root.Object("part").Read<Rgb>("color", color));
    std::vector<size_t> objects;
    // The callback gets only the items that are objects, with their position in the array. Item 1
    // is reported and passed over, and the last one keeps index 2, so paths such as items[2].m
    // point to the right place.
    root.ForEachObject("items", Need::Optional, [&](ContentObject& item, size_t index) {
      objects.push_back(index);
      // Marks "n" as known without reading it. Otherwise items[0].n would be warned about as well
      // and the line count below would be too low.
      item.Skip("n");
    });
    EXPECT_EQ(objects, (std::vector<size_t>{0, 2}));
    EXPECT_EQ(file.Reader().Errors(),
              (std::vector<std::string>{"t.json: speed: expected a number, found \"fast\"", "t.json: name: missing",
                                        "t.json: items[1]: expected an object, found 2"}));
  }
  EXPECT_EQ(speed, 2.0f);
  EXPECT_EQ(count, 5);
  EXPECT_EQ(name, "before");
  EXPECT_EQ(color, glm::vec3(1, 0, 0));
  // Counted after the file has gone out of scope, because until then a later read could still ask
  // for the key.
  EXPECT_EQ(capture.Count("t.json: part.colour: unknown key, ignored"), 1u);
  EXPECT_EQ(capture.Count("t.json: items[2].m: unknown key, ignored"), 1u);
  EXPECT_EQ(capture.Count("t.json: sped: unknown key, ignored"), 1u);
  // Three faults and three warnings; any extra line, of whatever kind, fails the test.
  EXPECT_EQ(capture.Lines().size(), 6u);
}

TEST(ContentReader, AFileThatCannotBeUsedIsOneFaultAndReadsNothing) {
  rs::testing::TempFolder folder;
  struct Case {
    const char* text;  // nullptr: no file at all
    // Only the start of the fault line is compared, so text that follows it may vary.
    std::string error;
  };
  const auto file = folder / "tuning.json";
  // The brackets are never closed, so the text is also unfinished. The depth limit of 64 has to be
  // what stops the parser, long before it reaches the end. The string must outlive `cases`, which
  // keeps a pointer into it.
  const std::string deep = "{\"spawn\": " + std::string(100000, '[');
  // The cut-off text `{"a": ` has six characters, so the fault is placed at column 7, just past
  // its end.
  const Case cases[] = {
      {nullptr, file.string() + ": file not found"},
      {"{\"a\": ", file.string() + ": invalid JSON at line 1, column 7"},
      {"[1]", file.string() + ": expected an object, found [1]"},
      {deep.c_str(), file.string() + ": invalid JSON: arrays and objects nested deeper than 64 levels"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    // Clears the file left by the case before; `remove` accepts a file that isn't there.
    std::filesystem::remove(file);
    // The temporary stream closes at the end of this statement, so the text is written out before
    // `ContentFile` opens the file.
    if (c.text) std::ofstream(file) << c.text;
    rs::log::Capture capture;
    ContentFile content(file);
    float value = 1.0f;
    // Even a required key adds no "missing" fault of its own here, which is why exactly one error
    // is expected below.
    EXPECT_FALSE(content.Root().Read("value", value, Need::Required));
    EXPECT_EQ(value, 1.0f);
    ASSERT_EQ(content.Reader().Errors().size(), 1u);
    EXPECT_TRUE(content.Reader().Errors()[0].starts_with(c.error)) << content.Reader().Errors()[0];
  }
  // The second argument replaces the full path in fault lines. The "levels" folder was never
  // created, so the file can't be found.
  ContentFile named(folder / "levels" / "Level_99.json", "levels/Level_99.json");
  EXPECT_EQ(named.Reader().Errors(), std::vector<std::string>{"levels/Level_99.json: file not found"});
}

}  // namespace
}  // namespace game
