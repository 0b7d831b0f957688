// The gun's camera as the upgrade screen hands the gun around: into the screen's texture while
// it is open, back over the world when it closes, off for the evolve animation and on again
// after it, with the world kept at a tenth of its speed behind the animation.
#include "upgrade_level.h"

#include "game/upgrade/weapon_view/weapon_render_camera_manager.h"

namespace game::test {
namespace {

const rs::Camera& GunCamera(UpgradeLevel& level) {
  return *level.world.FindComponent<WeaponRenderCameraManager>(true)->camera;
}

void ExpectGunOverTheWorld(UpgradeLevel& level) {
  const rs::Camera& camera = GunCamera(level);
  EXPECT_TRUE(camera.IsEnabled());
  EXPECT_TRUE(camera.DrawsToScreen());
  EXPECT_EQ(camera.clearFlags, rs::CameraClearFlags::Depth);
}

void ExpectGunOnTheScreensTexture(UpgradeLevel& level) {
  const rs::Camera& camera = GunCamera(level);
  EXPECT_TRUE(camera.IsEnabled());
  EXPECT_EQ(camera.TargetTexture(), level.world.FindComponent<WeaponRenderCameraManager>(true)->currentRenderTexture());
  EXPECT_EQ(camera.clearFlags, rs::CameraClearFlags::SolidColor);
}

TEST(GunCamera, ClosingTheScreenHandsTheGunBackToTheFight) {
  UpgradeLevel level(0);
  ExpectGunOverTheWorld(level);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    level.Open();
    ExpectGunOnTheScreensTexture(level);
    level.Close();
    ExpectGunOverTheWorld(level);
  }
}

TEST(GunCamera, AfterAnEvolveTheGunIsDrawnAgainAndTheWorldStaysAtATenth) {
  UpgradeLevel level(40);
  level.Data().tempEvolvePrice = 12;
  level.Panel().SetOpeningMode(UpgradeScreenMode::EvolveOnly);
  level.Open();
  HoldButton& hold = *level.Panel().GetEvolveSlot()->holdButton;
  UpgradeLevel::Press(hold);
  for (int f = 0; f < 240 && level.Data().currentWeapon == 0; ++f) level.Frame();
  ASSERT_EQ(level.Data().currentWeapon, 1);
  UpgradeLevel::Release(hold);
  EXPECT_FALSE(GunCamera(level).IsEnabled()) << "off for the animation";
  EXPECT_FALSE(level.Panel().Object().ActiveSelf());
  level.Run(0.2f);
  EXPECT_FLOAT_EQ(level.world.GetClock().TimeScale(), 0.1f) << "slowed again behind the animation";
  level.Run(5.0f);
  EXPECT_FALSE(GunCamera(level).IsEnabled());
  EXPECT_FLOAT_EQ(level.world.GetClock().TimeScale(), 0.1f);
  level.Run(1.0f);
  ASSERT_TRUE(level.Panel().Object().ActiveSelf()) << "the animation is over";
  ExpectGunOnTheScreensTexture(level);
  EXPECT_FLOAT_EQ(level.world.GetClock().TimeScale(), 0.1f);
  level.Close();
  ExpectGunOverTheWorld(level);
  EXPECT_FLOAT_EQ(level.world.GetClock().TimeScale(), 1.0f);
}

}  // namespace
}  // namespace game::test
