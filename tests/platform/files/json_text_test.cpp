/*
 * Checks the JSON helpers at their edges: what ParseJson accepts, how it words a refusal, and
 * which values AsInt32 converts. A refusal comes back as an empty result plus a message in the
 * caller's string, starting with the source name. The tests match messages by prefix or fragment,
 * so the rest of the wording is free to change.
 */
#include "platform/files/json_text.h"

#include <gtest/gtest.h>

namespace {

TEST(JsonText, ParsesAndKeepsKeyOrder) {
  std::string error;
  auto json = rs::files::ParseJson(R"({"b": 1, "a": [true]})", "fixture.json", error);
  ASSERT_TRUE(json);
  EXPECT_EQ(json->begin().key(), "b");
  EXPECT_TRUE(error.empty());
}

TEST(JsonText, ABrokenTextNamesTheSourceAndWhereItBreaks) {
  std::string error;
  EXPECT_FALSE(rs::files::ParseJson("{\"a\": 1,\n  \"b\": }", "save.json", error));
  EXPECT_EQ(error.rfind("save.json: invalid JSON at line 2, column 8 (byte 17): syntax error", 0), 0u) << error;
  EXPECT_FALSE(rs::files::ParseJson("", "empty.json", error));
  EXPECT_NE(error.find("unexpected end of input"), std::string::npos) << error;
}

// The library throws more than parse errors: a number beyond a double is "out of range".
TEST(JsonText, ANumberTooLargeForADoubleIsAnErrorNotAnException) {
  for (const char* text : {"1e400", "{\"a\": [-1e400]}", "{\"currency\": {\"type\": \"int\", \"value\": 1e999}}"}) {
    SCOPED_TRACE(text);
    std::string error;
    EXPECT_FALSE(rs::files::ParseJson(text, "save.json", error));
    EXPECT_EQ(error.rfind("save.json: invalid JSON: number overflow", 0), 0u) << error;
  }
}

// Deep nesting is refused before the library or a reader recurses into it (100000 brackets
// overflowed the stack); the bound counts brackets, not the ones inside strings.
TEST(JsonText, NestingDeeperThanTheBoundIsAnError) {
  // Brackets alternate by level and close in reverse: nested(3) gives [{"k": [1]}].
  const auto nested = [](int depth, const std::string& inner = "1") {
    std::string text;
    for (int i = 0; i < depth; ++i) text += i % 2 ? "{\"k\": " : "[";
    text += inner;
    for (int i = depth - 1; i >= 0; --i) text += i % 2 ? "}" : "]";
    return text;
  };
  const int bound = rs::files::kMaxJsonDepth;
  struct Case {
    std::string text;
    bool accepted;
  };
  // The string case sits at 63 levels, so counting its brackets would pass 64; even a scan that
  // ended the string at the escaped quote would add the last four and reach 67. The unclosed run
  // must fail for its depth, not its syntax.
  const Case cases[] = {
      {nested(bound), true},
      {nested(bound - 1, "\"[[[[{{{{\\\"[[[[\""), true},
      {nested(bound + 1), false},
      {std::string(100000, '['), false},
      {"{\"a\": " + nested(100000) + "}", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 80));
    std::string error;
    EXPECT_EQ(rs::files::ParseJson(c.text, "save.json", error).has_value(), c.accepted) << error;
    if (!c.accepted) {
      EXPECT_EQ(error.rfind("save.json: invalid JSON: arrays and objects nested deeper than 64 levels (byte ", 0), 0u)
          << error;
    }
  }
}

TEST(JsonText, AsInt32TakesOnlyWholeNumbersInRange) {
  using Json = nlohmann::ordered_json;
  // The type counts as well as the value: 3.0 is refused although it is whole.
  // 18446744073709551615 is 2^64 - 1, which would turn into an acceptable -1 if it were cast to
  // signed before the range check.
  const std::vector<std::pair<Json, std::optional<int32_t>>> cases = {
      {Json(3), 3},
      {Json::parse("-2147483648"), INT32_MIN},
      {Json::parse("2147483647"), INT32_MAX},
      {Json::parse("2147483648"), std::nullopt},
      {Json::parse("-2147483649"), std::nullopt},
      {Json::parse("18446744073709551615"), std::nullopt},
      {Json(3.0), std::nullopt},
      {Json("3"), std::nullopt},
      {Json(true), std::nullopt},
  };
  for (const auto& [json, expected] : cases) EXPECT_EQ(rs::files::AsInt32(json), expected) << json.dump();
}

}  // namespace
