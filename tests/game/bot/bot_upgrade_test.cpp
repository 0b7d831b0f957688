// The bot on the upgrade screen: it answers the mode switch button's pulse by opening the
// screen, holds each slot it can pay for until the level is bought, and closes the screen.
#include "bot_level.h"
#include "game/upgrade/screen/mode_switch_button.h"
#include "game/upgrade/screen/weapon_upgrade_panel.h"

namespace game::test {
namespace {

TEST(AutoplayBot, OpensTheScreenWhenTheButtonPulsesBuysWhatItCanAndClosesIt) {
  BotLevel level;
  level.assets.gameData.currency = 23;  // the pistol's muzzle (10), then its scope (10); 3 left
  level.Load(BotLevelText(R"({"template": "Enemy", "position": [0, 0, -40], "yaw": 180, "maxHealth": 1000})"));
  std::vector<WeaponPartType> bought;
  level.Signals().OnPlayerWeaponDataUpgraded.Subscribe(
      &level, &bought, [&bought](WeaponKey, WeaponPartType type) { bought.push_back(type); });
  int opened = 0, closed = 0;
  level.Signals().OnWeaponUpgradePanelVisibile.Subscribe(&level, &opened, [&opened] { ++opened; });
  level.Signals().OnWeaponUpgradePanelHidden.Subscribe(&level, &closed, [&closed] { ++closed; });
  level.Play();
  level.Run(1.0f);  // started
  level.Signals().OnNewUpgradeAvailable.Raise();
  level.Run(12.0f);

  EXPECT_EQ(opened, 1);
  EXPECT_EQ(closed, 1) << "closed again once nothing is left to buy";
  EXPECT_EQ(bought, (std::vector<WeaponPartType>{WeaponPartType::MUZZLE, WeaponPartType::SCOPE}));
  EXPECT_EQ(level.assets.gameData.currency, 3) << "nothing paid towards a part it cannot finish";
  EXPECT_GT(level.heldFramesInARow, 60) << "a slot is held, not tapped";
  EXPECT_FALSE(level.world.FindComponent<ModeSwitchButton>()->isAnnouncing());
}

}  // namespace
}  // namespace game::test
