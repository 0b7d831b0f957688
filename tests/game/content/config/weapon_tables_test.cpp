/*
 * Checks the two authored weapon tables, the part overrides and the upgrade prices, from reading
 * to look-up. Both loaders work record by record: a faulty one is logged with its path in the JSON
 * and left out, the good ones stay, and the load returns false. Look-ups then answer for what is
 * absent with an empty record of part type NONE, or with no price, so callers need not know why an
 * entry is missing.
 */
#include "game/content/config/weapon_config.h"
#include "game/content/config/weapon_upgrade_price_config.h"

#include "platform/files/files.h"
#include "platform/files/temp_folder.h"
#include "platform/log/check.h"
#include "platform/log/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

// One weapon with one part, so that asking for the pistol's scope means a missing part and asking
// for the shotgun means a missing weapon. The four counts are for part levels 0 to 3.
std::vector<WeaponSt> PistolOnly() {
  WeaponPartConfig muzzle;
  muzzle.partType = WeaponPartType::MUZZLE;
  muzzle.overrideProjectileCount = {1, 2, 3, 4};
  return {{WeaponKey::DESERT_EAGLE, {muzzle}}};
}

TEST(WeaponConfig, PartLookUpGivesACopyAnEmptyRecordOrTheMissingWeaponError) {
  rs::log::ExpectFaults expected;
  WeaponConfig config;
  config.weaponSts = PistolOnly();
  rs::log::Capture capture;
  WeaponPartConfig found = config.GetWeaponPartConfig(WeaponKey::DESERT_EAGLE, WeaponPartType::MUZZLE);
  EXPECT_EQ(found.partType, WeaponPartType::MUZZLE);
  EXPECT_EQ(found.overrideProjectileCount, (std::vector<int32_t>{1, 2, 3, 4}));
  // Writing to the result must leave the table as it was, since later look-ups read from it.
  found.overrideProjectileCount[0] = 9;
  EXPECT_EQ(config.weaponSts[0].weaponPartConfigs[0].overrideProjectileCount[0], 1);

  // A weapon with a record but no entry for the part: empty, and nothing logged.
  EXPECT_EQ(config.GetWeaponPartConfig(WeaponKey::DESERT_EAGLE, WeaponPartType::SCOPE).partType, WeaponPartType::NONE);
  EXPECT_TRUE(capture.Lines().empty());

  // Unlike a missing part, a missing weapon is logged as an error; the caller gets the same kind
  // of empty record either way.
  WeaponPartConfig none = config.GetWeaponPartConfig(WeaponKey::SHOTGUN, WeaponPartType::MUZZLE);
  EXPECT_EQ(none.partType, WeaponPartType::NONE);
  EXPECT_TRUE(none.overrideProjectileCount.empty());
  EXPECT_EQ(capture.Errors(), std::vector<std::string>{"This should not happen"});
}

TEST(WeaponConfig, AFaultyPartRecordIsLoggedByPathAndLeftOut) {
  rs::testing::TempFolder temp;
  const std::filesystem::path file = temp / "weapon_config.json";
  struct Case {
    std::string part;   // the second part of the pistol
    std::string error;  // after "<file>: weaponSts[0].weaponPartConfigs[1]"
  };
  // The part type decides which override list is required: a LAUNCHER that brings only magazine
  // sizes is reported as having 0 launcher values. The ranges differ as well, a magazine starting
  // from 1 and a launcher from 0.
  const std::vector<Case> cases = {
      {R"({"partType": "SCOPE", "overrideProjectileErrorMinMax": [[0, 1], [0, 1], [0, 1]]})",
       ".overrideProjectileErrorMinMax: needs one value for each part level 0 to 3 (4), found 3"},
      {R"({"partType": "SCOPE", "overrideProjectileErrorMinMax": [[0, 1], [0, 1], [0, 1], [0]]})",
       ".overrideProjectileErrorMinMax[3]: expected [x, y], found [0]"},
      {R"({"partType": "MAGAZINE", "overrideMagazine": [6, 8, "ten", 12]})",
       ".overrideMagazine[2]: expected a whole number in the int32 range, found \"ten\""},
      {R"({"partType": "LAUNCHER", "overrideMagazine": [6, 8, 10, 12]})",
       ".overrideLauncher: needs one value for each part level 0 to 3 (4), found 0"},
      // Part levels set the sizes a magazine and a shot allocate, and a weapon's aiming error.
      {R"({"partType": "MAGAZINE", "overrideMagazine": [6, 8, 2147483647, 12]})",
       ".overrideMagazine[2]: must be from 1 to 1000, found 2147483647"},
      {R"({"partType": "LAUNCHER", "overrideLauncher": [0, 1, 2, -1]})",
       ".overrideLauncher[3]: must be from 0 to 1000, found -1"},
      {R"({"partType": "SCOPE", "overrideProjectileErrorMinMax": [[0, 1], [0, 1], [0, 1], [-1, 1]]})",
       ".overrideProjectileErrorMinMax[3]: each component must be from 0 to 100, found [-1,1]"},
      {R"({"partType": "BARREL"})", ".partType: unknown WeaponPartType \"BARREL\""},
      {R"({"partType": "NONE"})", ".partType: NONE is not a part"},
      {R"("MAGAZINE")", ": expected an object, found \"MAGAZINE\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.part);
    // The sound muzzle comes first and the case's part second, so the path in the error ends in
    // weaponPartConfigs[1].
    const std::string text = R"({"weaponSts": [{"weaponKey": "DESERT_EAGLE", "weaponPartConfigs": [
        {"partType": "MUZZLE", "overrideProjectileCount": [1, 2, 3, 4]}, )" +
                             c.part + "]}]}";
    ASSERT_TRUE(rs::files::WriteAtomic(file, text));
    WeaponConfig config;
    rs::log::Capture capture;
    EXPECT_FALSE(config.LoadAuthored(file));
    // One faulty part gives one error, even though the load goes on and keeps the other part.
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_EQ(capture.Errors()[0], file.string() + ": weaponSts[0].weaponPartConfigs[1]" + c.error);
    ASSERT_EQ(config.weaponSts.size(), 1u);
    EXPECT_EQ(config.weaponSts[0].weaponPartConfigs.size(), 1u);  // the good part is kept
  }
}

// A part level is priced when it is a valid index into the price list. {0, 10, 20, 30} has length
// 4, so level 3 costs 30 and level 4 has no price; a list of {0} covers level 0 only, which leaves
// nothing to buy. A missing part or weapon has no price even for level 0.
TEST(WeaponUpgradePriceConfig, ALevelHasAPriceWhileItIsInsideThePriceList) {
  const WeaponUpgradePriceConfig prices(
      {{WeaponKey::DESERT_EAGLE, {{WeaponPartType::MUZZLE, {0, 10, 20, 30}}, {WeaponPartType::SCOPE, {0}}}}});
  struct Case {
    WeaponKey weapon;
    WeaponPartType part;
    int level;
    bool priced;
  };
  const std::vector<Case> cases = {
      {WeaponKey::DESERT_EAGLE, WeaponPartType::MUZZLE, 3, true},     // one less than the length
      {WeaponKey::DESERT_EAGLE, WeaponPartType::MUZZLE, 4, false},    // the length
      {WeaponKey::DESERT_EAGLE, WeaponPartType::SCOPE, 1, false},     // not for sale
      {WeaponKey::DESERT_EAGLE, WeaponPartType::LAUNCHER, 0, false},  // no record
      {WeaponKey::SHOTGUN, WeaponPartType::MUZZLE, 0, false},         // no weapon
  };
  for (const Case& c : cases)
    EXPECT_EQ(prices.HasPriceForLevel(c.weapon, c.part, c.level), c.priced)
        << EnumName(c.weapon) << " " << EnumName(c.part) << " " << c.level;
  EXPECT_EQ(prices.GetPriceConfig(WeaponKey::DESERT_EAGLE, WeaponPartType::MUZZLE).priceLevel,
            (std::vector<int32_t>{0, 10, 20, 30}));
  // As with the weapon table, the type NONE and an empty list stand for "no such entry".
  const WeaponPartPrice empty = prices.GetPriceConfig(WeaponKey::SHOTGUN, WeaponPartType::MUZZLE);
  EXPECT_EQ(empty.weaponPartType, WeaponPartType::NONE);
  EXPECT_TRUE(empty.priceLevel.empty());
}

// Reading and the check for gaps are two steps. The pistol's scope (-5) and magazine (20.5) are
// dropped while reading, and then show up again as parts without a price, next to the four parts
// the shotgun never listed. The launcher's two prices are fewer than the part levels, yet this is
// no fault: it can be bought up to level 1.
TEST(WeaponUpgradePriceConfig, FaultsAndGapsInTheAuthoredTableAreLoggedAndNotForSale) {
  rs::testing::TempFolder temp;
  const std::filesystem::path file = temp / "prices.json";
  ASSERT_TRUE(rs::files::WriteAtomic(file, R"({"prices": [
    {"weaponKey": "DESERT_EAGLE", "prices": [
      {"weaponPartType": "MUZZLE", "priceLevel": [0, 10, 20, 30]},
      {"weaponPartType": "SCOPE", "priceLevel": [0, -5, 20, 30]},
      {"weaponPartType": "MAGAZINE", "priceLevel": [0, 10, 20.5, 30]},
      {"weaponPartType": "LAUNCHER", "priceLevel": [0, 10]}]},
    {"weaponKey": "SHOTGUN", "prices": []},
    {"weaponKey": "ASSAULT_RIFLE", "prices": [
      {"weaponPartType": "MUZZLE", "priceLevel": [0, 40]}, {"weaponPartType": "SCOPE", "priceLevel": [0, 40]},
      {"weaponPartType": "MAGAZINE", "priceLevel": [0, 40]}, {"weaponPartType": "LAUNCHER", "priceLevel": [0, 40]}]}]})"));
  WeaponUpgradePriceConfig prices;
  rs::log::Capture capture;
  EXPECT_FALSE(prices.LoadAuthored(file));
  const std::string f = file.string() + ": ";
  // The order matters in this comparison: first the read faults in file order, then the gaps,
  // weapon by weapon and in part order.
  EXPECT_EQ(capture.Errors(),
            (std::vector<std::string>{
                f + "prices[0].prices[1].priceLevel[1]: a price cannot be negative",
                f + "prices[0].prices[2].priceLevel[2]: expected a whole number in the int32 range, found 20.5",
                f + "prices: no price for DESERT_EAGLE SCOPE: it is not for sale",
                f + "prices: no price for DESERT_EAGLE MAGAZINE: it is not for sale",
                f + "prices: no price for SHOTGUN MUZZLE: it is not for sale",
                f + "prices: no price for SHOTGUN SCOPE: it is not for sale",
                f + "prices: no price for SHOTGUN MAGAZINE: it is not for sale",
                f + "prices: no price for SHOTGUN LAUNCHER: it is not for sale",
            }));
  // The load returned false, but the rows that read well are in use.
  EXPECT_TRUE(prices.HasPriceForLevel(WeaponKey::DESERT_EAGLE, WeaponPartType::MUZZLE, 3));
  EXPECT_TRUE(prices.HasPriceForLevel(WeaponKey::DESERT_EAGLE, WeaponPartType::LAUNCHER, 1));
  EXPECT_FALSE(prices.HasPriceForLevel(WeaponKey::DESERT_EAGLE, WeaponPartType::SCOPE, 1));
  EXPECT_TRUE(prices.HasPriceForLevel(WeaponKey::ASSAULT_RIFLE, WeaponPartType::SCOPE, 1));
}

}  // namespace
}  // namespace game
