// The HUD's mode switch button in a level: it opens and closes the upgrade screen with its
// turns, pulses when an upgrade is announced, and refuses presses during a reload or a turn.
#include "upgrade_level.h"

#include "game/upgrade/screen/ui_sprites_animation.h"
#include "platform/tween/tween_system.h"

namespace game::test {
namespace {

bool Shows(const rs::Ref<UISpritesAnimation>& icon) { return icon && icon->Object().ActiveSelf(); }

TEST(ModeSwitchButton, APressOpensTheScreenAndTheNextClosesItOnceTheTurnHasPlayed) {
  UpgradeLevel level(0);
  ModeSwitchButton& button = level.ModeSwitch();
  ASSERT_TRUE(Shows(button.mod));
  button.OnButtonClick();
  EXPECT_TRUE(level.Panel().IsActiveAndEnabled()) << "the screen opens in the frame of the press";
  EXPECT_TRUE(Shows(button.modToWeapon));
  EXPECT_FALSE(Shows(button.weapon));

  button.OnButtonClick();  // during the turn: nothing
  EXPECT_TRUE(level.Panel().IsActiveAndEnabled());
  level.Run(0.4f);
  EXPECT_TRUE(Shows(button.weapon));
  EXPECT_FALSE(Shows(button.modToWeapon));

  button.OnButtonClick();
  EXPECT_FALSE(level.Panel().Object().ActiveSelf());
  level.Run(0.4f);
  EXPECT_TRUE(Shows(button.mod));
}

TEST(ModeSwitchButton, TheAnnouncementPulsesUntilAPressAndSurvivesAPressDuringAReload) {
  UpgradeLevel level(0);
  ModeSwitchButton& button = level.ModeSwitch();
  auto* tweens = level.world.FindSystem<rs::tween::TweenSystem>();
  level.Signals().OnNewUpgradeAvailable.Raise();
  level.Signals().OnNewUpgradeAvailable.Raise();
  EXPECT_TRUE(button.isAnnouncing());
  EXPECT_EQ(tweens->KillTweensOf(button.mod->GetTransform()), 1) << "one pulse, however often announced";
  level.Signals().OnNewUpgradeAvailable.Raise();

  level.Signals().OnPlayerWeaponReloadStart.Raise();
  button.OnButtonClick();
  EXPECT_FALSE(level.Panel().Object().ActiveSelf()) << "refused while the weapon reloads";
  EXPECT_TRUE(button.isAnnouncing());
  EXPECT_TRUE(tweens->IsTweening(button.mod->GetTransform()));

  level.Signals().OnPlayerWeaponReload.Raise();
  button.OnButtonClick();
  EXPECT_TRUE(level.Panel().IsActiveAndEnabled());
  EXPECT_FALSE(button.isAnnouncing());
  EXPECT_FLOAT_EQ(button.mod->GetTransform().LocalScale().x, ModeSwitchButton::kRestScale);

  // A press during a turn still ends an announcement, and nothing else.
  level.Signals().OnNewUpgradeAvailable.Raise();
  button.OnButtonClick();
  EXPECT_TRUE(level.Panel().IsActiveAndEnabled());
  EXPECT_FALSE(button.mod->autoPlay);
}

}  // namespace
}  // namespace game::test
