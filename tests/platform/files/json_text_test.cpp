/*
 * Checks that JSON parsing reports failure through an empty result and an error text rather than
 * an exception, and that AsInt32 refuses to round or wrap. The caller passes a source name, which
 * opens the error messages checked here.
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
  // rfind with position 0 tests for a prefix. The first line takes 9 bytes with its newline and
  // the stray brace is the 8th character of the second, hence byte 17.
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

TEST(JsonText, AsInt32TakesOnlyWholeNumbersInRange) {
  using Json = nlohmann::ordered_json;
  // The limits pass and one step beyond them fails. 3.0 is refused although it is whole, because
  // JSON stores it as a floating-point number.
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
