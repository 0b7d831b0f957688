/*
 * Runs part purchases and evolves through an UpgradeManager, checking its return values, its out
 * parameters and the GameData it changes. Both kinds of purchase have two stages: repeated spend
 * calls move coins from the purse into a payment record, and a separate buy call then checks that
 * record, raises the level or changes the weapon, and clears what was paid. Tests write to the
 * shared data directly to set up a state, then call the manager. Part steps report progress after
 * their coin, evolve steps before theirs, so the expected sequences differ in shape.
 */
#include "game/upgrade/purchases/upgrade_manager.h"

#include "platform/core/world.h"
#include "platform/di/container.h"

#include <gtest/gtest.h>

#include <vector>

namespace game {
namespace {

constexpr WeaponKey kPistol = WeaponKey::DESERT_EAGLE;

// An upgrade manager injected by a level container, over a pistol whose muzzle costs 3, 5, 8
// and whose scope costs 10, 20, 30.
struct Upgrades : ::testing::Test {
  rs::World world;
  GameData data;
  // Each list is indexed by the level being bought, so MUZZLE level 2 costs 5 and entry 0 is never
  // a purchase. MAGAZINE has entry 0 alone and LAUNCHER has no row, which gives the tests two
  // different ways of having no next price.
  WeaponUpgradePriceConfig prices{{{kPistol,
                                    {{WeaponPartType::MUZZLE, {0, 3, 5, 8}},
                                     {WeaponPartType::SCOPE, {0, 10, 20, 30}},
                                     {WeaponPartType::MAGAZINE, {0}}}}}};
  // Declared after world, data and prices, so it is destroyed before them; the last two are
  // registered with it by address.
  std::unique_ptr<rs::di::Container> container;
  UpgradeManager* manager = nullptr;

  // The component is created before the container is built and the scene injected, so it is
  // already in the world when its dependencies are handed out.
  void SetUp() override {
    manager = &world.CreateObject("UpgradeManager").AddComponent<UpgradeManager>();
    rs::di::ContainerBuilder builder(world, world.ActiveSceneId());
    builder.RegisterComponentInHierarchy<UpgradeManager>();
    builder.RegisterInstance(&prices);
    builder.RegisterInstance(&data);
    container = builder.Build();
    container->InjectScene();
  }
  // Returns a reference so that a test can plant a part payment as well as read one, without
  // spending from the purse.
  int32_t& Paid(WeaponPartType part) { return data.GetPurchaseProgressRef(part)->currentMoney; }
};

// The return value and both out parameters of one spend call, kept together so that a whole run of
// calls compares as one vector.
struct Step {
  bool paid;
  float progress;
  bool hasSpendMoney;
  // Compares the floats exactly, so expected values are written as the same division, such as 1.0f
  // / 3, and not as rounded decimals.
  bool operator==(const Step&) const = default;
};
// Lets gtest print the fields of a mismatching step.
std::ostream& operator<<(std::ostream& out, const Step& s) {
  return out << "{" << s.paid << ", " << s.progress << ", " << s.hasSpendMoney << "}";
}

TEST_F(Upgrades, APartLevelIsPaidCoinByCoinThenBought) {
  data.currency = 10;
  std::vector<Step> steps;
  for (int i = 0; i < 3; ++i) {
    Step s{};
    s.paid = manager->SpendMoneyToWeapon(kPistol, WeaponPartType::MUZZLE, s.progress, s.hasSpendMoney);
    steps.push_back(s);
  }
  EXPECT_EQ(steps, (std::vector<Step>{{false, 1.0f / 3, true}, {false, 2.0f / 3, true}, {true, 1.0f, true}}));
  // Buying takes no further money: the three steps already brought the purse from 10 to 7.
  EXPECT_TRUE(manager->UpgradeWeaponPart(kPistol, WeaponPartType::MUZZLE));
  EXPECT_EQ(manager->GetWeaponPartLevel(WeaponPartType::MUZZLE), 1);
  EXPECT_EQ(Paid(WeaponPartType::MUZZLE), 0);
  EXPECT_EQ(data.currency, 7);

  // The next level costs 5: a partial payment is reported, and buying it early fails.
  Step s{};
  s.paid = manager->SpendMoneyToWeapon(kPistol, WeaponPartType::MUZZLE, s.progress, s.hasSpendMoney);
  EXPECT_EQ(s, (Step{false, 0.2f, true}));
  int32_t remaining = -1;
  EXPECT_FLOAT_EQ(manager->GetWeaponUpgradeProgress(kPistol, WeaponPartType::MUZZLE, remaining), 0.2f);
  EXPECT_EQ(remaining, 4);
  EXPECT_FALSE(manager->UpgradeWeaponPart(kPistol, WeaponPartType::MUZZLE));
  EXPECT_EQ(manager->GetWeaponPartLevel(WeaponPartType::MUZZLE), 1);

  // Overpaid (a record carried over from an evolve to a gun with a lower price): no negative
  // price, the next step takes no coin, and buying puts the excess back in the purse.
  Paid(WeaponPartType::MUZZLE) = 9;
  // The purse is 6 here: 7 after the first purchase, less the one coin paid towards level 2.
  const int32_t purse = data.currency;
  EXPECT_FLOAT_EQ(manager->GetWeaponUpgradeProgress(kPistol, WeaponPartType::MUZZLE, remaining), 1.0f);
  EXPECT_EQ(remaining, 0) << "no negative price";
  s.paid = manager->SpendMoneyToWeapon(kPistol, WeaponPartType::MUZZLE, s.progress, s.hasSpendMoney);
  EXPECT_EQ(s, (Step{true, 1.0f, false})) << "paid already: the step takes nothing";
  EXPECT_EQ(data.currency, purse);
  EXPECT_TRUE(manager->UpgradeWeaponPart(kPistol, WeaponPartType::MUZZLE));
  EXPECT_EQ(Paid(WeaponPartType::MUZZLE), 0);
  EXPECT_EQ(manager->GetWeaponPartLevel(WeaponPartType::MUZZLE), 2);
  EXPECT_EQ(data.currency, purse + 4) << "the 4 coins over the price of 5 stay the player's";
}

TEST_F(Upgrades, WithNoMoneyAStepPaysNothingButReportsTheProgress) {
  data.currency = 0;
  Paid(WeaponPartType::SCOPE) = 4;
  Step s{};
  s.paid = manager->SpendMoneyToWeapon(kPistol, WeaponPartType::SCOPE, s.progress, s.hasSpendMoney);
  EXPECT_EQ(s, (Step{false, 0.4f, false}));
  EXPECT_EQ(Paid(WeaponPartType::SCOPE), 4);
  EXPECT_EQ(data.currency, 0);
}

// A part at its top level, one that is not for sale, one with no price record, and NONE: none
// of them can rise, be afforded or take money.
TEST_F(Upgrades, APartWithNoNextPriceTakesNothing) {
  data.currency = 100;
  // Level 3 is the last entry in the muzzle's list, so there is no level 4 to pay for.
  data.SetCurrentWeaponLevel(WeaponPartType::MUZZLE, 3);
  for (WeaponPartType part :
       {WeaponPartType::MUZZLE, WeaponPartType::MAGAZINE, WeaponPartType::LAUNCHER, WeaponPartType::NONE}) {
    SCOPED_TRACE(EnumName(part));
    // Starts with the opposite of the expected values, so the call has to write both out
    // parameters even when it refuses.
    Step s{true, -1.0f, true};
    s.paid = manager->SpendMoneyToWeapon(kPistol, part, s.progress, s.hasSpendMoney);
    EXPECT_EQ(s, (Step{false, 0.0f, false}));
    int32_t remaining = -1;
    EXPECT_EQ(manager->GetWeaponUpgradeProgress(kPistol, part, remaining), 0.0f);
    EXPECT_EQ(remaining, 0);
    // With 100 coins in the purse, the refusal can only come from the missing price.
    EXPECT_FALSE(manager->CanAffordWeaponPart(kPistol, part));
    EXPECT_FALSE(manager->CanWeaponPartBeUpgraded(kPistol, part));
    EXPECT_FALSE(manager->UpgradeWeaponPart(kPistol, part));
  }
  EXPECT_EQ(data.currency, 100);
  EXPECT_TRUE(manager->CanWeaponPartBeUpgraded(kPistol, WeaponPartType::SCOPE));
  EXPECT_FALSE(manager->HasPriceForLevel(kPistol, WeaponPartType::MUZZLE, 4));
  // The question is about the level passed in, not the next one: level 3 has a price although the
  // muzzle is already there.
  EXPECT_TRUE(manager->HasPriceForLevel(kPistol, WeaponPartType::MUZZLE, 3));
}

TEST_F(Upgrades, APartIsAffordableWhenTheMoneyCoversWhatIsStillMissing) {
  struct Case {
    int32_t paid, money;
    bool affordable;
  };
  // The scope's level-1 price is 10.
  for (const Case& c : std::vector<Case>{{4, 6, true}, {4, 5, false}, {0, 10, true}, {0, 9, false}, {10, 0, true}}) {
    Paid(WeaponPartType::SCOPE) = c.paid;
    data.currency = c.money;
    EXPECT_EQ(manager->CanAffordWeaponPart(kPistol, WeaponPartType::SCOPE), c.affordable)
        << "paid " << c.paid << ", money " << c.money;
  }
}

TEST_F(Upgrades, AnEvolveIsPaidFiveCoinsAStepAndReportsTheProgressBeforeEachStep) {
  data.currency = 12;
  // Index 2 is the last weapon, so this evolve also covers the wrap to index 0.
  data.currentWeapon = 2;
  data.activatedWeaponParts = {-1, 3, 2, 1, 0};
  Paid(WeaponPartType::SCOPE) = 6;
  // Not a plain query: while no price is set, the call stores the money held as the price. Later
  // calls keep that price until an evolve clears it.
  EXPECT_EQ(manager->GetEvolveProgress(kPistol), 0.0f);  // fixes the price at 12
  EXPECT_EQ(data.tempEvolvePrice, 12);
  data.currency = 13;  // more money later does not move the fixed price
  EXPECT_EQ(manager->GetEvolveProgress(kPistol), 0.0f);
  EXPECT_EQ(data.tempEvolvePrice, 12);
  data.currency = 12;

  std::vector<Step> steps;
  std::vector<int32_t> money;
  for (int i = 0; i < 4; ++i) {
    Step s{};
    // From 12 coins the steps take 5, 5, 2 and 0. The call that takes the last 2 still returns
    // false with 10/12; only the next one finds 12/12 and returns true.
    s.paid = manager->SpendMoneyToEvolve(kPistol, s.progress, s.hasSpendMoney);
    steps.push_back(s);
    money.push_back(data.currency);
  }
  EXPECT_EQ(steps, (std::vector<Step>{
                       {false, 0.0f, true}, {false, 5.0f / 12, true}, {false, 10.0f / 12, true}, {true, 1.0f, false}}));
  EXPECT_EQ(money, (std::vector<int32_t>{7, 2, 0, 0}));

  EXPECT_TRUE(manager->EvolveNextWeapon(kPistol));
  EXPECT_EQ(data.currentWeapon, 0);  // from the last weapon back to the first
  // Entry 0 keeps its -1 while the four after it drop to level 0.
  EXPECT_EQ(data.activatedWeaponParts, (std::vector<int32_t>{-1, 0, 0, 0, 0}));
  EXPECT_EQ(data.purchaseEvolveProgress, 0);
  EXPECT_EQ(data.tempEvolvePrice, 0);
  EXPECT_EQ(Paid(WeaponPartType::SCOPE), 6);  // part payments carry over to the new weapon
}

// A purse that has shrunk below what is left of the fixed price: a step pays what is held, never
// a whole step's five coins.
TEST_F(Upgrades, AnEvolveStepPaysNoMoreThanTheMoneyHeld) {
  data.currency = 12;
  manager->GetEvolveProgress(kPistol);  // fixes the price at 12
  data.currency = 3;
  std::vector<Step> steps;
  for (int i = 0; i < 2; ++i) {
    Step s{};
    s.paid = manager->SpendMoneyToEvolve(kPistol, s.progress, s.hasSpendMoney);
    steps.push_back(s);
  }
  // The first step takes all 3 coins; the second finds an empty purse and reports 3/12 unpaid, as
  // the price stays at 12.
  EXPECT_EQ(steps, (std::vector<Step>{{false, 0.0f, true}, {false, 3.0f / 12, false}}));
  EXPECT_EQ(data.currency, 0);
  EXPECT_EQ(data.purchaseEvolveProgress, 3);
}

TEST_F(Upgrades, AnEvolvePricedWithNoMoneyIsPaidAtOnce) {
  data.currency = 0;
  // A price of 0 counts as fully paid, not as a division by zero.
  EXPECT_EQ(manager->GetEvolveProgress(kPistol), 1.0f);
  EXPECT_EQ(data.tempEvolvePrice, 0);
  Step s{};
  s.paid = manager->SpendMoneyToEvolve(kPistol, s.progress, s.hasSpendMoney);
  EXPECT_EQ(s, (Step{true, 1.0f, false}));
  EXPECT_TRUE(manager->EvolveNextWeapon(kPistol));
  EXPECT_EQ(data.currentWeapon, 1);
}

TEST_F(Upgrades, AnUnpaidEvolveChangesNothing) {
  data.currency = 30;
  manager->GetEvolveProgress(kPistol);
  // One coin short. The purse still holds 30, so what counts is the amount paid in, not the money
  // at hand.
  data.purchaseEvolveProgress = 29;
  data.activatedWeaponParts = {-1, 1, 1, 1, 1};
  EXPECT_FALSE(manager->EvolveNextWeapon(kPistol));
  EXPECT_EQ(data.currentWeapon, 0);
  EXPECT_EQ(data.purchaseEvolveProgress, 29);
  EXPECT_EQ(data.tempEvolvePrice, 30);
  EXPECT_EQ(data.activatedWeaponParts, (std::vector<int32_t>{-1, 1, 1, 1, 1}));
}

TEST_F(Upgrades, AllUpgradesAreCompleteWhenEveryPartIsAtTheTop) {
  struct Case {
    std::vector<int32_t> levels;
    bool complete;
  };
  // Entry 0 plays no part in the answer: -1, 0 and 7 there all pass, and a 3 there does not make
  // up for a lower level elsewhere.
  const std::vector<Case> cases = {
      {{-1, 3, 3, 3, 3}, true}, {{0, 3, 3, 3, 3}, true},  {{7, 3, 3, 3, 3}, true},
      {{3, 3, 3, 2, 3}, false}, {{3, 0, 0, 0, 0}, false},
  };
  for (const Case& c : cases) {
    data.activatedWeaponParts = c.levels;
    EXPECT_EQ(manager->IsAllWeaponUpgradesComplete(), c.complete) << ::testing::PrintToString(c.levels);
  }
}

}  // namespace
}  // namespace game
