// The hold-to-spend pace: it accelerates, it pays any price within the full hold however dear,
// and a slow phone's long frames pour as much as a fast phone's short ones.
#include "upgrade_level.h"

#include "game/hud/screen/hud_tuning.h"
#include "game/upgrade/screen/spend_pace.h"

namespace game::test {
namespace {

SpendPace ShippedPace() {
  const HudTuning& t = ShippedHudTuning();
  return {t.spendStartRate, t.spendRateGrowth, t.spendTopRate, t.spendFullHoldSeconds};
}

TEST(SpendPace, AcceleratesAndPaysAnyPriceWithinTheFullHold) {
  const SpendPace pace = ShippedPace();
  ASSERT_GT(pace.fullHoldSeconds, 0.0f);
  for (const int64_t price : {int64_t{10}, int64_t{100}, int64_t{5000}, int64_t{2147483647}}) {
    SCOPED_TRACE(price);
    for (const int32_t scale : {1, UpgradeManager::kEvolveStep}) {
      EXPECT_EQ(pace.CoinsOwed(pace.fullHoldSeconds, price, scale), price) << "paid by the end of the full hold";
      EXPECT_EQ(pace.CoinsOwed(100.0, price, scale), price) << "never beyond the price";
      EXPECT_EQ(pace.CoinsOwed(0.0, price, scale), 0);
      // Each half second pours at least as much as the one before, until the price is reached.
      int64_t lastGain = 0;
      for (double t = 0.5; t <= pace.fullHoldSeconds; t += 0.5) {
        const int64_t owed = pace.CoinsOwed(t, price, scale);
        if (owed == price) break;
        const int64_t gain = owed - pace.CoinsOwed(t - 0.5, price, scale);
        EXPECT_GE(gain, lastGain) << "at " << t << " s";
        lastGain = gain;
      }
    }
  }
  EXPECT_GT(ShippedPace().CoinsOwed(1.0, 1000, 1), 0);
}

// The coins a hold moves in `holdSeconds` from the press, stepped at `fps`.
template <typename Setup>
int64_t CoinsMovedBy(float fps, float holdSeconds, int32_t money, const std::string& levelText, Setup&& setup) {
  UpgradeLevel level(money, nullptr, levelText);
  HoldButton& hold = setup(level);
  const int64_t before = level.Data().currency;
  UpgradeLevel::Press(hold);
  for (int f = 0, n = static_cast<int>(holdSeconds * fps + 0.5f); f < n; ++f) level.world.Frame(1.0f / fps);
  return before - level.Data().currency;
}

const std::string kEvolveFirst =
    R"({"environment": {"floor": {"center": [0, 0, -20], "size": [40, 60], "color": "#808080"}},
  "spawn": {"position": [0, 0, 0], "yaw": 0},
  "stages": [{"kind": "evolve"},
             {"kind": "fight", "enemies": [{"template": "Enemy", "position": [0, 0, -40], "yaw": 180}]}]})";

HoldButton& OpenEvolve(UpgradeLevel& level) {
  level.Signals().StartLevel.Raise();
  level.Open();
  EXPECT_TRUE(level.Panel().isEvolveMode());
  return *level.Panel().GetEvolveSlot()->holdButton;
}

HoldButton& OpenRifleMuzzle(UpgradeLevel& level) {
  level.Data().currentWeapon = 2;
  level.Data().activatedWeaponParts[1] = 2;  // the next level costs 100
  level.Gun().SwitchGunUsingData();
  level.Open();
  return *level.Slot(WeaponPartType::MUZZLE).holdButton;
}

TEST(SpendPace, AtFiveFramesASecondAHoldPoursAsMuchAsAtSixty) {
  struct Case {
    const char* what;
    float holdSeconds;
    int32_t money;
    const std::string* level;
    HoldButton& (*setup)(UpgradeLevel&);
  };
  const Case cases[] = {
      {"a part, 2 s of holding", 2.0f, 1000, &kQuietLevel, &OpenRifleMuzzle},
      {"an evolve, 2 s of holding", 2.0f, 100000, &kEvolveFirst, &OpenEvolve},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int64_t fast = CoinsMovedBy(60.0f, c.holdSeconds, c.money, *c.level, c.setup);
    const int64_t slow = CoinsMovedBy(5.0f, c.holdSeconds, c.money, *c.level, c.setup);
    ASSERT_GT(fast, 10);
    EXPECT_GE(slow, fast * 8 / 10) << "60 fps moved " << fast << ", 5 fps " << slow;
    EXPECT_LE(slow, fast * 12 / 10) << "60 fps moved " << fast << ", 5 fps " << slow;
  }
}

// The whole purse is the evolve's price: even the largest purse is paid within the full hold.
TEST(SpendPace, TheLargestPurseEvolvesWithinTheFullHold) {
  UpgradeLevel level(2147483647, nullptr, kEvolveFirst);
  HoldButton& hold = OpenEvolve(level);
  UpgradeLevel::Press(hold);
  int frames = 0;
  while (level.Data().currentWeapon == 0 && frames < 60 * 10) {
    level.Frame();
    ++frames;
  }
  EXPECT_EQ(level.Data().currentWeapon, 1) << "evolved";
  EXPECT_LE(frames, static_cast<int>(60 * (ShippedPace().fullHoldSeconds + 0.5f))) << "within the full hold";
  EXPECT_EQ(level.Data().currency, 0) << "the price is the whole purse";
}

}  // namespace
}  // namespace game::test
