/*
 * Checks the progress object `GameData` without the rest of the game. Two tests call its
 * operations on an object in memory and compare the fields afterwards. The third writes a JSON
 * file with one edit per case to a temporary folder, loads it through `LoadAuthored`, and compares
 * the return value, the captured log and the fields that result. The tests share no state, but the
 * steps within the first two build on the object left by the steps before.
 */
#include "game/content/progress/game_data.h"
#include "game/content/keys/level_id.h"

#include "platform/files/files.h"
#include "platform/files/temp_folder.h"
#include "platform/log/log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>

#include <string>
#include <vector>

namespace game {
namespace {

TEST(GameData, OperationsOnTheInMemoryAsset) {
  GameData data;
  // The balance runs on from call to call: 10 - 4 = 6, 6 - 9 = -3, -3 + 5 = 2. Changing one amount
  // shifts the expectations after it.
  data.currency = 10;
  EXPECT_EQ(data.SpendCurrency(4), 6);
  EXPECT_EQ(data.SpendCurrency(9), -3);  // no lower bound
  EXPECT_EQ(data.AddCurrency(5), 2);
  EXPECT_EQ(data.GetCurrency(), 2);

  // None of these levels equals its reset value, so a reset that skips an entry shows up below.
  data.activatedWeaponParts = {4, 3, 2, 1, 3};
  data.SetCurrentWeaponLevel(WeaponPartType::SCOPE, 3);
  EXPECT_EQ(data.GetCurrentWeaponLevel(WeaponPartType::SCOPE), 3);
  data.ResetCurrentWeaponLevel();
  EXPECT_EQ(data.activatedWeaponParts, (std::vector<int32_t>{-1, 0, 0, 0, 0}));

  // NONE has no purchase entry, so callers must be ready for a null pointer.
  EXPECT_EQ(data.GetPurchaseProgressRef(WeaponPartType::NONE), nullptr);
  PurchaseProgress* magazine = data.GetPurchaseProgressRef(WeaponPartType::MAGAZINE);
  ASSERT_NE(magazine, nullptr);
  // The pointer leads into `purchaseProgresses` itself, not to a copy, so the 8 written here
  // appears in the third entry.
  magazine->currentMoney = 8;
  EXPECT_EQ(data.purchaseProgresses[2], (PurchaseProgress{WeaponPartType::MAGAZINE, 8}));

  EXPECT_FALSE(data.HasEvolvePriceSet());
  data.SetEvolvePrice(40);
  EXPECT_TRUE(data.HasEvolvePriceSet());
  EXPECT_EQ(data.GetEvolvePrice(WeaponKey::SHOTGUN), 40);

  std::vector<int32_t> weapons;
  // Four steps go through the wrap and one past it: 1, 2, back to 0, then 1 again.
  for (int i = 0; i < 4; ++i) {
    data.IncrementWeaponIndex();
    weapons.push_back(data.currentWeapon);
  }
  EXPECT_EQ(weapons, (std::vector<int32_t>{1, 2, 0, 1}));
}

// A win near the top of int32 must not wrap a balance into debt, nor a level into "MISSION -4".
TEST(GameData, MoneySaturatesAndTheLevelStopsAtTheLast) {
  GameData data;
  // Adding 38 would pass the top by 33, so the balance has to stop at INT32_MAX.
  data.currency = INT32_MAX - 5;
  EXPECT_EQ(data.AddCurrency(38), INT32_MAX);
  EXPECT_EQ(data.AddCurrency(1), INT32_MAX);
  EXPECT_EQ(data.SpendCurrency(INT32_MAX), 0);
  // Spending 10 would end 8 below the smallest int32. Adding a negative amount afterwards must be
  // held at the same lower end.
  data.currency = INT32_MIN + 2;
  EXPECT_EQ(data.SpendCurrency(10), INT32_MIN);
  EXPECT_EQ(data.AddCurrency(-1), INT32_MIN);

  data.currentLevel = GameData::kMaxLevel - 1;
  data.AdvanceLevel();
  EXPECT_EQ(data.currentLevel, GameData::kMaxLevel);
  data.AdvanceLevel();
  EXPECT_EQ(data.currentLevel, GameData::kMaxLevel);
  // Every number derived from the level stays exact and positive.
  EXPECT_GT(LevelId(GameData::kMaxLevel, 4), 0);
  // A float holds every whole number exactly only up to 16,777,216. Raising `kMaxLevel` beyond
  // that could make this round trip return a different number.
  EXPECT_EQ(static_cast<int32_t>(static_cast<float>(GameData::kMaxLevel + 1)), GameData::kMaxLevel + 1);
}

// The authored starting values: a fault keeps the built-in start for that value and is
// logged with the file and the JSON path.
TEST(GameData, AuthoredValuesAreCheckedAsTheyAreRead) {
  using Json = nlohmann::ordered_json;
  rs::testing::TempFolder temp;
  const std::filesystem::path file = temp / "game_data.json";
  // The path, the currency and the second part level differ from the built-in start
  // ("Data.GameData", 0 and 0), so each expectation shows which source a value came from.
  const Json clean = Json::parse(R"({
    "savePath": "my.save", "currentWeapon": 0, "activatedWeaponParts": [-1, 1, 0, 0, 0],
    "purchaseProgresses": [{"weaponPartType": "MUZZLE", "currentMoney": 0},
                           {"weaponPartType": "SCOPE", "currentMoney": 0},
                           {"weaponPartType": "MAGAZINE", "currentMoney": 0},
                           {"weaponPartType": "LAUNCHER", "currentMoney": 0}],
    "purchaseEvolveProgress": 0, "currency": 30, "currentLevel": 0, "tempEvolvePrice": 0})");
  struct Case {
    const char* name;
    std::function<void(Json&)> edit;
    std::string error;  // after "<file>: "; empty for a clean file
    std::string savePath;
    int32_t currency;
    std::vector<int32_t> parts;
  };
  const std::vector<int32_t> authoredParts = {-1, 1, 0, 0, 0};
  const std::vector<Case> cases = {
      {"clean", [](Json&) {}, "", "my.save", 30, authoredParts},
      {"blank save path", [](Json& j) { j["savePath"] = "  "; }, "", "Data.GameData", 30, authoredParts},
      // The save goes into the data folder: a path could put it anywhere.
      {"save path climbing out", [](Json& j) { j["savePath"] = "../escaped_save"; },
       "savePath: must be a name (letters, digits, '_', '-', '.'; no '..'), found \"../escaped_save\"", "Data.GameData",
       30, authoredParts},
      {"absolute save path", [](Json& j) { j["savePath"] = "/tmp/elsewhere.save"; },
       "savePath: must be a name (letters, digits, '_', '-', '.'; no '..'), found \"/tmp/elsewhere.save\"",
       "Data.GameData", 30, authoredParts},
      {"currency as text", [](Json& j) { j["currency"] = "30"; },
       "currency: expected a whole number in the int32 range, found \"30\"", "my.save", 0, authoredParts},
      {"part named wrongly", [](Json& j) { j["purchaseProgresses"][1]["weaponPartType"] = "BARREL"; },
       "purchaseProgresses[1].weaponPartType: unknown WeaponPartType \"BARREL\"", "my.save", 30, authoredParts},
      {"four part levels",
       [](Json& j) { j["activatedWeaponParts"].erase(4); },
       "'activatedWeaponParts' holds 4 levels instead of 5",
       "my.save",
       30,
       {-1, 0, 0, 0, 0}},
      {"missing key", [](Json& j) { j.erase("tempEvolvePrice"); }, "tempEvolvePrice: missing", "my.save", 30,
       authoredParts},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Edits go to a fresh copy, so one case's fault can't carry over into the next.
    Json json = clean;
    c.edit(json);
    ASSERT_TRUE(rs::files::WriteAtomic(file, json.dump()));
    GameData data;
    rs::log::Capture capture;
    // A blank save path falls back to the built-in name yet still counts as a successful load;
    // only logged errors make the result false.
    EXPECT_EQ(data.LoadAuthored(file), c.error.empty());
    if (c.error.empty()) {
      EXPECT_TRUE(capture.Errors().empty());
    } else {
      ASSERT_EQ(capture.Errors().size(), 1u);
      EXPECT_TRUE(capture.Errors()[0].starts_with(file.string() + ": " + c.error)) << capture.Errors()[0];
    }
    EXPECT_EQ(data.savePath, c.savePath);
    EXPECT_EQ(data.currency, c.currency);
    EXPECT_EQ(data.activatedWeaponParts, c.parts);
    // A misnamed part is reported but its entry isn't dropped: there are four in every case.
    EXPECT_EQ(data.purchaseProgresses.size(), 4u);
  }
}

}  // namespace
}  // namespace game
