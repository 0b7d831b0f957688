// An evolve whose animation cannot play (no raw image to show it on) still changes the gun and
// brings the upgrade screen back with the new gun.
#include "game/upgrade/screen/evolve_anim.h"
#include "platform/log/check.h"
#include "platform/log/log.h"
#include "upgrade_level.h"

namespace game::test {
namespace {

TEST(EvolveWithoutAnimation, ChangesTheGunAndOpensTheScreenAgain) {
  rs::log::ExpectFaults expected;
  UpgradeLevel level(20);
  EvolveAnim* anim = level.Panel().evolveAnim.Get();
  ASSERT_NE(anim, nullptr);
  anim->rawImage.Reset();
  level.Panel().SetOpeningMode(UpgradeScreenMode::EvolveOnly);
  level.Open();
  rs::log::Capture capture;
  HoldButton& button = *level.Panel().GetEvolveSlot()->holdButton;
  UpgradeLevel::Press(button);
  for (int f = 0; f < 240 && level.Data().currentWeapon == 0; ++f) level.Frame();
  ASSERT_EQ(level.Data().currentWeapon, 1) << "the evolve happened";
  UpgradeLevel::Release(button);
  level.Run(0.2f);
  EXPECT_TRUE(capture.Contains("Raw Image Null"));
  EXPECT_TRUE(capture.Contains("EvolveAnim \"EvolveAnim\": the evolve goes on without its animation"));
  EXPECT_TRUE(level.Panel().Object().ActiveSelf()) << "the screen is back";
  ASSERT_NE(level.Panel().currentWeapon(), nullptr);
  EXPECT_EQ(level.Panel().currentWeapon()->weaponKey, WeaponKey::SHOTGUN);
}

}  // namespace
}  // namespace game::test
