// Values outside a tuning row's range: each is one error naming the file and the JSON path,
// and the built-in value stays. Without an upper bound these sizes aborted the game with
// bad_alloc, and negative times were taken silently.
#include "game/hud/screen/hud_tuning.h"
#include "game/world/currency/coin_tuning.h"
#include "game/world/weapon/weapon_tuning.h"
#include "platform/files/temp_folder.h"
#include "platform/log/log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace game {
namespace {

// The row number is the numeric value of WeaponKey::DESERT_EAGLE. What comes back is a reference
// into the table passed in, so it is good only while that table lives. The checks below pass
// temporary tables and read the member within the same expression, which is just long enough.
const WeaponStats& Pistol(const WeaponTunings& tunings) {
  return tunings[static_cast<size_t>(WeaponKey::DESERT_EAGLE)].weaponStats;
}

// Each case writes one file with a single bad value, loads it, then checks both halves of the
// rule: the member equals the built-in one, and the log holds exactly the one error.
TEST(TuningRanges, AValueOutsideItsRowsRangeIsAnErrorAndTheBuiltInValueStays) {
  struct Case {
    const char* file;
    const char* text;
    const char* error;  // after "<file>: "
    // Loads the file at the given path and tells whether the member under test equals the built-in
    // one.
    std::function<bool(const std::filesystem::path&)> keepsBuiltIn;
  };
  // Turns a pointer to a WeaponStats member into a check for that member. The file is read when
  // the check runs, not when the table of cases is built, so one table can be filled before any
  // file exists.
  const auto pistol = [](auto member) {
    return [member](const std::filesystem::path& file) {
      return Pistol(ReadWeaponTunings(file)).*member == Pistol(ShippedWeaponTunings()).*member;
    };
  };
  // The same for a HudTuning member, comparing the loaded tuning with ShippedHudTuning().
  const auto hud = [](auto member) {
    return [member](const std::filesystem::path& file) {
      return LoadHudTuning(file).*member == ShippedHudTuning().*member;
    };
  };
  const Case cases[] = {
      {"weapons.json", R"({"DESERT_EAGLE": {"weaponStats": {"baseMagazineCapacity": 2147483647}}})",
       "DESERT_EAGLE.weaponStats.baseMagazineCapacity: must be from 1 to 1000, found 2147483647",
       pistol(&WeaponStats::baseMagazineCapacity)},
      {"weapons.json", R"({"DESERT_EAGLE": {"weaponStats": {"baseMagazineCapacity": -3}}})",
       "DESERT_EAGLE.weaponStats.baseMagazineCapacity: must be from 1 to 1000, found -3",
       pistol(&WeaponStats::baseMagazineCapacity)},
      {"weapons.json", R"({"DESERT_EAGLE": {"weaponStats": {"fireCooldown": -0.1}}})",
       "DESERT_EAGLE.weaponStats.fireCooldown: must be from 0 to 60, found -0.1", pistol(&WeaponStats::fireCooldown)},
      {"weapons.json", R"({"DESERT_EAGLE": {"weaponStats": {"reloadTime": -1}}})",
       "DESERT_EAGLE.weaponStats.reloadTime: must be from 0 to 60, found -1", pistol(&WeaponStats::reloadTime)},
      {"hud.json", R"({"ammoSpentPoolSize": 100000000})",
       "ammoSpentPoolSize: must be above 0 and at most 100, found 100000000", hud(&HudTuning::ammoSpentPoolSize)},
      {"currency.json", R"({"Coin": {"sides": 100000000}})", "Coin.sides: must be from 3 to 64, found 100000000",
       [](const std::filesystem::path& file) { return CoinTuning::Load(file).sides == CoinTuning::Shipped().sides; }},
  };
  rs::testing::TempFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::filesystem::path file = folder / c.file;
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the check reads it.
    std::ofstream(file) << c.text;
    // Must exist before keepsBuiltIn runs, as the load inside that call is what logs the error.
    rs::log::Capture log(rs::log::Level::Error);
    EXPECT_TRUE(c.keepsBuiltIn(file));
    EXPECT_EQ(log.Errors(), std::vector<std::string>{file.string() + ": " + c.error});
  }
}

TEST(TuningRanges, AnEmptyFileIsSaid) {
  rs::testing::TempFolder folder;
  const std::filesystem::path file = folder / "hud.json";
  std::ofstream(file) << "{}";
  // An empty object is well-formed JSON, so the one line expected is the notice, and the total of
  // 1 below rules out any error beside it.
  rs::log::Capture log;
  LoadHudTuning(file);
  EXPECT_EQ(log.Count(file.string() + ": sets no values; the built-in ones are used"), 1u);
  EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace
}  // namespace game
