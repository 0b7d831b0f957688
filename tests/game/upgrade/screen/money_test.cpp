// Money is never lost or created on the upgrade screen: money in hand plus everything paid
// into parts and the evolve changes only by what a purchase or an evolve costs, whatever the
// player does with the screen and whatever ends it.
#include "upgrade_level.h"

namespace game::test {
namespace {

using UI::Upgrade::UpgradeSlotUI;

TEST(UpgradeMoney, HoldsReleasesAndPurchasesMoveOnlyThePriceOfWhatIsBought) {
  UpgradeLevel level(50);
  level.Open();
  const int32_t start = level.MoneyHeld();
  UpgradeSlotUI& scope = level.Slot(WeaponPartType::SCOPE);  // 10 to level 1
  level.Press(scope);
  level.Run(1.3f);
  level.Release(scope);
  level.Run(0.3f);
  const PurchaseProgress& paid = level.Data().purchaseProgresses[1];
  ASSERT_GT(paid.currentMoney, 0);
  ASSERT_LT(paid.currentMoney, 10);
  EXPECT_EQ(level.MoneyHeld(), start) << "a partial payment stays with the part";

  // Hold on until it is bought, then keep holding: the slot is locked and spends nothing more.
  level.Press(scope);
  level.Run(3.0f);
  EXPECT_EQ(level.Data().GetCurrentWeaponLevel(WeaponPartType::SCOPE), 1);
  EXPECT_EQ(level.MoneyHeld(), start - 10);
  level.Release(scope);

  // Another part, then the screen closed and opened again in between.
  level.Run(1.6f);
  level.Press(level.Slot(WeaponPartType::MAGAZINE));
  level.Run(1.2f);
  level.Close();
  level.Open();
  level.Run(2.0f);
  EXPECT_EQ(level.MoneyHeld(), start - 10);
  EXPECT_EQ(level.Data().GetCurrentWeaponLevel(WeaponPartType::MAGAZINE), 0);
}

TEST(UpgradeMoney, AHoldThatOutlivesTheScreenSpendsNothingMore) {
  for (auto close : {+[](UpgradeLevel& l) { l.Close(); }, +[](UpgradeLevel& l) { l.Signals().OnLevelSucceed.Raise(); },
                     +[](UpgradeLevel& l) { l.Signals().OnLevelFailed.Raise(); }}) {
    UpgradeLevel level(30);
    level.Open();
    const int32_t start = level.MoneyHeld();
    UpgradeSlotUI& slot = level.Slot(WeaponPartType::LAUNCHER);  // 15 to level 1
    const rs::Ref<HoldButton> button = slot.holdButton;
    level.Press(slot);
    level.Run(1.2f);
    const int32_t inHand = level.Data().currency;
    ASSERT_LT(inHand, 30);
    close(level);
    level.Run(2.0f);
    EXPECT_EQ(level.Data().currency, inHand) << "the finger still down spends nothing";
    EXPECT_EQ(level.MoneyHeld(), start);
    EXPECT_FALSE(button) << "the slot went with the screen";
    if (level.ModeSwitch().Object().ActiveSelf()) {
      level.Open();
      level.Run(2.0f);
      EXPECT_EQ(level.Data().currency, inHand) << "reopened, nothing is held";
    }
  }
}

TEST(UpgradeMoney, ASceneReloadWithCoinsInFlightLeavesTheSavedProgressWhole) {
  UpgradeLevel level(40);
  level.Open();
  level.Press(level.Slot(WeaponPartType::MUZZLE));
  level.Run(1.5f);
  ASSERT_GT(level.Flights().activeCount(), 0u) << "coins in the air";
  ASSERT_LT(level.Data().currency, 40);
  level.world.LoadScene("Test");  // a retry: the saved progress comes back
  level.Run(1.0f);
  EXPECT_EQ(level.Data().currency, 40);
  EXPECT_EQ(level.MoneyHeld(), 40);
  EXPECT_EQ(level.Data().GetCurrentWeaponLevel(WeaponPartType::MUZZLE), 0);
  EXPECT_FLOAT_EQ(level.world.GetClock().TimeScale(), 1.0f) << "the new scene runs at full speed";
}

TEST(UpgradeMoney, AnEvolveTakesExactlyItsPriceEvenWithMoneyToSpare) {
  UpgradeLevel level(26);
  level.Data().tempEvolvePrice = 12;  // fixed earlier; the player has earned more since
  level.Panel().SetOpeningMode(UpgradeScreenMode::EvolveOnly);
  int evolved = 0;
  WeaponKey to = WeaponKey::NONE;
  level.Signals().OnPlayerWeaponEvolved.Subscribe(&level, &evolved, [&](WeaponKey key) {
    ++evolved;
    to = key;
  });
  level.Open();
  HoldButton& button = *level.Panel().GetEvolveSlot()->holdButton;
  UpgradeLevel::Press(button);
  for (int f = 0; f < 120 && evolved == 0; ++f) level.Frame();
  ASSERT_EQ(evolved, 1);
  EXPECT_EQ(to, WeaponKey::SHOTGUN);
  EXPECT_EQ(level.Data().currency, 14);
  EXPECT_EQ(level.MoneyHeld(), 14);
  EXPECT_EQ(level.Data().currentWeapon, 1);
  UpgradeLevel::Release(button);
  level.Run(6.2f);  // the evolve animation
  ASSERT_NE(level.Panel().currentWeapon(), nullptr) << "the screen is back once the evolve animation is over";
  EXPECT_EQ(level.Panel().currentWeapon()->weaponKey, WeaponKey::SHOTGUN) << "with the new gun";
  EXPECT_EQ(level.MoneyHeld(), 14);
}

}  // namespace
}  // namespace game::test
