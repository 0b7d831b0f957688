/*
 * Checks the helpers that turn stored values into typed C++ variables. A read succeeds only if the
 * stored type matches the requested one exactly, and a mismatch comes back as false or a null
 * pointer plus a message naming both types. Reads by key use the same rules and add the key to the
 * message.
 */
#include "platform/serialize/get.h"

#include <gtest/gtest.h>

namespace {

using rs::serial::Dictionary;
using rs::serial::Get;
using rs::serial::Value;

enum class WeaponKind { Pistol, Shotgun, Rifle };

TEST(SerialGet, ReadsAFittingValueAndExplainsOneThatDoesNot) {
  int32_t level = -1;
  std::string error;
  EXPECT_TRUE(Get(Value::Int(7), level, &error));
  EXPECT_EQ(level, 7);

  float volume = 0.5f;
  EXPECT_FALSE(Get(Value::Int(1), volume, &error));  // types are strict
  // A failed read leaves the target untouched, so a caller can preset a default and read over it.
  EXPECT_EQ(volume, 0.5f);
  EXPECT_EQ(error, "expected float, found int");

  WeaponKind weapon = WeaponKind::Pistol;
  EXPECT_TRUE(rs::serial::GetEnum(Value::Enum("WeaponKind", WeaponKind::Rifle), "WeaponKind", weapon));
  EXPECT_EQ(weapon, WeaponKind::Rifle);
  // An enum is matched by its type name as well as its kind. The number 1 would be a valid
  // WeaponKind, but it is refused because it was stored as a Difficulty.
  EXPECT_FALSE(rs::serial::GetEnum(Value::Enum("Difficulty", 1), "WeaponKind", weapon, &error));
  EXPECT_EQ(error, "expected enum WeaponKind, found enum Difficulty");

  // The declared element type decides, so an int array is refused as a whole rather than converted
  // item by item.
  EXPECT_EQ(rs::serial::GetArray(Value::Array("int", {Value::Int(3)}), "float", &error), nullptr);
  EXPECT_EQ(error, "expected array of float, found array of int");
  Dictionary fields;
  fields.Set("stars", Value::Int(3));
  Value progress = Value::Record("LevelProgress", fields);
  const Dictionary* read = rs::serial::GetRecord(progress, "LevelProgress", &error);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(*read, fields);
  EXPECT_EQ(rs::serial::GetRecord(Value::String("x"), "LevelProgress", &error), nullptr);
  EXPECT_EQ(error, "expected record LevelProgress, found string");
}

TEST(SerialGet, ReadingByNameSaysWhichNameFailed) {
  Dictionary document;
  document.Set("name", Value::String("Ada"));
  std::string name, error;
  EXPECT_TRUE(Get(document, "name", name, &error));
  EXPECT_EQ(name, "Ada");
  bool done = false;
  EXPECT_FALSE(Get(document, "name", done, &error));
  EXPECT_EQ(error, "'name': expected bool, found string");
  // An absent key gets its own message, without the type comparison used for a key that is present
  // but unsuitable.
  EXPECT_FALSE(Get(document, "coins", done, &error));
  EXPECT_EQ(error, "missing 'coins'");
}

}  // namespace
