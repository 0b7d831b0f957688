/*
 * Checks that typed values survive the trip to JSON text and back, and that bad input is turned
 * down with a message that locates it. Documents are built in memory, written with `ToJson` and
 * read with `FromJson`, whose result carries both a document and a list of errors. Text that
 * cannot be parsed yields an empty document, while one malformed entry costs only its own key. The
 * errors are also compared with the log, through a capture that must exist before the read.
 */
#include "platform/serialize/serialize.h"

#include "platform/log/log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace rs::serial {
// Failures show the JSON text instead of bytes.
void PrintTo(const Dictionary& dictionary, std::ostream* out) { *out << ToJson(dictionary); }
}  // namespace rs::serial

namespace {

using rs::serial::Dictionary;
using rs::serial::Document;
using rs::serial::FromJson;
using rs::serial::ToJson;
using rs::serial::Value;

// Enums are stored as a number beside the name of their type. Rifle is 2 here, and the exact text
// expected below holds that 2, so the order must stay.
enum class WeaponKind { Pistol, Shotgun, Rifle };

std::vector<std::string> Keys(const Dictionary& dictionary) {
  std::vector<std::string> keys;
  for (const auto& entry : dictionary) keys.push_back(entry.first);
  return keys;
}

Value Upgrade(int32_t level, WeaponKind weapon) {
  Dictionary fields;
  fields.Set("level", Value::Int(level));
  fields.Set("weapon", Value::Enum("WeaponKind", weapon));
  return Value::Record("Upgrade", std::move(fields));
}

TEST(Serialize, EveryKindReadsBackWithItsOwnType) {
  Dictionary progress;
  progress.Set("stars", Value::Int(2));
  progress.Set("best", Upgrade(4, WeaponKind::Rifle));  // a record inside a record
  Document document;
  document.Set("currentLevel", Value::Int(3));
  document.Set("lowest", Value::Int(std::numeric_limits<int32_t>::min()));
  document.Set("highest", Value::Int(std::numeric_limits<int32_t>::max()));
  document.Set("volume", Value::Float(0.1f));
  document.Set("tiny", Value::Float(-1.17549435e-38f));
  document.Set("huge", Value::Float(std::numeric_limits<float>::max()));
  // JSON numbers cannot express infinity; the reader accepts the string "-inf" in its place.
  document.Set("far", Value::Float(-std::numeric_limits<float>::infinity()));
  document.Set("tutorialDone", Value::Bool(true));
  document.Set("name", Value::String("Ada \"the\" \u00e9clair\n"));
  document.Set("weapon", Value::Enum("WeaponKind", WeaponKind::Shotgun));
  document.Set("upgrades", Value::Array("Upgrade", {Upgrade(1, WeaponKind::Pistol), Upgrade(2, WeaponKind::Rifle)}));
  // Element names apply one level down: the outer array holds arrays, and each inner one names its
  // own kind, so even the empty one comes back as an int array.
  document.Set("grid", Value::Array("array", {Value::Array("bool", {Value::Bool(false)}), Value::Array("int", {})}));
  document.Set("progress", Value::Record("LevelProgress", progress));

  rs::log::Capture capture;
  auto result = FromJson(ToJson(document), "save.json");
  EXPECT_TRUE(result.Ok());
  EXPECT_TRUE(capture.Errors().empty());
  EXPECT_EQ(result.document, document);
  EXPECT_EQ(Keys(result.document), Keys(document));

  // NaN never equals itself, so it gets its own check.
  Document notANumber;
  notANumber.Set("x", Value::Float(std::numeric_limits<float>::quiet_NaN()));
  auto nan = FromJson(ToJson(notANumber), "nan.json");
  ASSERT_TRUE(nan.document.Has("x"));
  ASSERT_TRUE(nan.document.Find("x")->AsFloat());
  EXPECT_TRUE(std::isnan(*nan.document.Find("x")->AsFloat()));
}

// Save files outlive builds: the written form is part of the format and must not drift.
TEST(Serialize, WritesTheDocumentedDialect) {
  Document document;
  document.Set("volume", Value::Float(0.1f));
  document.Set("upgrades", Value::Array("Upgrade", {Upgrade(1, WeaponKind::Rifle)}));
  // The float nearest 0.1 is about 0.10000000149, so the writer must choose the short digits that
  // identify the float instead of printing it as a double. Each array item repeats its full type,
  // and the array names its items by their record name.
  EXPECT_EQ(ToJson(document), R"({
  "volume": {
    "type": "float",
    "value": 0.1
  },
  "upgrades": {
    "type": "array",
    "element": "Upgrade",
    "value": [
      {
        "type": "record",
        "record": "Upgrade",
        "value": {
          "level": {
            "type": "int",
            "value": 1
          },
          "weapon": {
            "type": "enum",
            "enum": "WeaponKind",
            "value": 2
          }
        }
      }
    ]
  }
})");
}

TEST(Serialize, KeysFieldsAndItemsKeepTheirOrder) {
  Dictionary fields;
  // Neither set of names is alphabetical, so a store that sorted its keys would fail: z, a, m
  // would come back as a, m, z.
  for (const char* name : {"zeta", "alpha", "mid"}) fields.Set(name, Value::Int(0));
  Document document;
  for (const char* name : {"z", "a", "m"}) document.Set(name, Value::Record("R", fields));
  document.Set("a", Value::Int(1));  // replacing keeps the place

  auto result = FromJson(ToJson(document), "order.json");
  EXPECT_EQ(Keys(result.document), (std::vector<std::string>{"z", "a", "m"}));
  EXPECT_EQ(Keys(result.document.Find("m")->AsRecord()->fields), (std::vector<std::string>{"zeta", "alpha", "mid"}));
  EXPECT_EQ(*result.document.Find("a"), Value::Int(1));
}

TEST(Serialize, BrokenJsonIsReportedWithSourceAndPosition) {
  rs::log::Capture capture;
  auto result =
      FromJson("{\n  \"level\": {\"type\": \"int\", \"value\": 3},\n  \"coins\": {\"type\": \"int\" \"value\": 1}\n}",
               "save.json");
  // The well-formed `level` is gone too: broken syntax leaves nothing of the document.
  EXPECT_TRUE(result.document.Empty());
  ASSERT_EQ(result.errors.size(), 1u);
  // Column 33 is the closing quote of "value" on the third line, the token met where a comma was
  // due. `rfind` from position 0 tests for a prefix, which leaves the wording after the byte
  // offset open.
  EXPECT_EQ(result.errors[0].rfind("save.json: invalid JSON at line 3, column 33 (byte ", 0), 0u) << result.errors[0];
  EXPECT_EQ(capture.Errors(), result.errors);

  auto notAnObject = FromJson("[1, 2]", "list.json");
  EXPECT_EQ(notAnObject.errors,
            std::vector<std::string>{"list.json: expected a JSON object of named values, found [1,2]"});
}

// Each malformed entry sits between two good ones: it alone is dropped, with an error naming it.
TEST(Serialize, AMalformedValueIsReportedByPathAndTheOtherKeysStillRead) {
  struct Case {
    const char* entry;
    const char* error;
  };
  // Two numbers lie just outside their range: 2147483648 is one past the largest int32, and 1e39
  // exceeds the largest float of about 3.4e38. Paths grow with nesting, a dot for a field and a
  // zero-based index for an item, so `bad[0].w` is field w of the first item.
  const std::vector<Case> cases = {
      {R"(3)", R"('bad': expected a typed value like {"type": "int", "value": 3}, found 3)"},
      {R"({"type": "int", "value": 3.5})", R"('bad': "value" must be a whole number in the int32 range, found 3.5)"},
      {R"({"type": "int", "value": 2147483648})",
       R"('bad': "value" must be a whole number in the int32 range, found 2147483648)"},
      {R"({"type": "float", "value": 1e39})",
       R"('bad': "value" must be a number in the float range (or "nan", "inf", "-inf"), found 1e+39)"},
      {R"({"type": "integer", "value": 3})",
       R"('bad': "type" must be one of int, float, bool, string, enum, array, record; found "integer")"},
      {R"({"type": "bool"})", R"('bad': missing "value")"},
      {R"({"type": "bool", "value": 1})", R"('bad': "value" must be true or false, found 1)"},
      {R"({"type": "string", "value": null})", R"('bad': "value" must be a string, found null)"},
      {R"({"type": "enum", "value": 1})", R"('bad': "enum" must name the type, found nothing)"},
      {R"({"type": "array", "element": "int", "value": [{"type": "int", "value": 1}, {"type": "float", "value": 1}]})",
       R"('bad[1]': the array holds int items, found float)"},
      {R"({"type": "record", "record": "P", "value": {"stars": {"type": "int", "value": "2"}}})",
       R"('bad.stars': "value" must be a whole number in the int32 range, found "2")"},
      {R"({"type": "array", "element": "P", "value": [{"type": "record", "record": "P", "value": {"w": {"type": "enum", "enum": "", "value": 0}}}]})",
       R"('bad[0].w': "enum" must name the type, found "")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    std::string text = std::string(R"({"before": {"type": "int", "value": 1}, "bad": )") + c.entry +
                       R"(, "after": {"type": "bool", "value": false}})";
    rs::log::Capture capture;
    auto result = FromJson(text, "save.json");
    EXPECT_EQ(result.errors, std::vector<std::string>{std::string("save.json: ") + c.error});
    EXPECT_EQ(capture.Errors(), result.errors);
    // A fault deep inside removes the whole top-level entry: with `bad.stars` wrong, nothing of
    // `bad` is kept.
    EXPECT_EQ(Keys(result.document), (std::vector<std::string>{"before", "after"}));
  }
}

TEST(Serialize, ANumberWithoutFractionStillReadsAsAFloat) {
  auto result = FromJson(R"({"speed": {"type": "float", "value": 2}})", "tuning.json");
  ASSERT_TRUE(result.Ok());
  EXPECT_EQ(*result.document.Find("speed"), Value::Float(2.0f));
}

}  // namespace
