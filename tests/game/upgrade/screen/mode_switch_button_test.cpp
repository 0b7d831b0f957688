// The HUD's mode switch button in a level: it opens and closes the upgrade screen with its
// turns, pulses when an upgrade is announced, and refuses presses during a reload, a turn or the evolve animation.
#include "upgrade_level.h"

#include "game/upgrade/screen/ui_sprites_animation.h"
#include "game/widgets/hud_icons.h"
#include "game/widgets/icon_designs.h"
#include "platform/tween/tween_system.h"

namespace game::test {
namespace {

// An icon that is not set counts as not shown, so a false result alone does not prove that the
// icon exists.
bool Shows(const rs::Ref<UISpritesAnimation>& icon) { return icon && icon->Object().ActiveSelf(); }

// The button has four icons: mod while the screen is closed, weapon while it is open, and
// modToWeapon and weaponToMod for the turns between them. Neither press is followed by a frame
// before the screen is checked, so opening and closing must both happen inside the click itself.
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
  // 24 frames, enough for the turn to finish. Until it does, the button refuses presses.
  level.Run(0.4f);
  EXPECT_TRUE(Shows(button.weapon));
  EXPECT_FALSE(Shows(button.modToWeapon));

  button.OnButtonClick();
  EXPECT_FALSE(level.Panel().Object().ActiveSelf());
  level.Run(0.4f);
  EXPECT_TRUE(Shows(button.mod));
}

TEST(ModeSwitchButton, ItShowsTheGunInHandFromTheStartAndAfterEveryEvolve) {
  UpgradeLevel level(0);
  ModeSwitchButton& button = level.ModeSwitch();
  // Frames count from 0. The weapon icon rests on frame 0 and the mod icon on this last one.
  const int last = kModeSwitchFrames - 1;
  const auto icon = [](std::string name) { return GameIcons().Get(name); };
  EXPECT_EQ(button.weapon->sprites.front(), icon("mode_switch_0")) << "the pistol at start";
  struct Case {
    WeaponKey gun;
    const char* prefix;
  };
  for (const Case c :
       {Case{WeaponKey::SHOTGUN, "mode_switch_shotgun_"}, Case{WeaponKey::ASSAULT_RIFLE, "mode_switch_rifle_"}}) {
    level.Signals().OnPlayerWeaponEvolved.Raise(c.gun);
    const std::string p = c.prefix;
    EXPECT_EQ(button.weapon->sprites.front(), icon(p + "0")) << p;
    // The sprite on display is checked as well as the list: replacing only the list would leave
    // the old gun on the image.
    EXPECT_EQ(button.weapon->image->sprite, icon(p + "0")) << p;
    EXPECT_EQ(button.mod->sprites.front(), icon(p + std::to_string(last))) << p;
    // Both turns must meet the weapon icon on frame 0, or the picture would jump where one icon
    // hands over to the other.
    EXPECT_EQ(button.modToWeapon->sprites.back(), icon(p + "0")) << p;
    EXPECT_EQ(button.weaponToMod->sprites.front(), icon(p + "0")) << p;
  }
}

// The evolve closes the screen for its animation and opens it again: a press meanwhile is
// refused, and one press closes the screen once it is back.
TEST(ModeSwitchButton, APressDuringTheEvolveAnimationIsRefusedAndOnePressClosesTheScreenAfter) {
  UpgradeLevel level(40, nullptr,
                     R"({"environment": {"floor": {"center": [0, 0, -20], "size": [40, 60], "color": "#808080"}},
    "spawn": {"position": [0, 0, 0], "yaw": 0},
    "stages": [{"kind": "evolve"},
               {"kind": "fight", "enemies": [{"template": "Enemy", "position": [0, 0, -40], "yaw": 180}]}]})");
  ModeSwitchButton& button = level.ModeSwitch();
  // The level has to be started before the screen opens, so that its first stage, the evolve, is
  // the one running.
  level.Signals().StartLevel.Raise();
  button.OnButtonClick();
  level.Run(0.4f);
  ASSERT_TRUE(level.Panel().isEvolveMode());
  HoldButton& hold = *level.Panel().GetEvolveSlot()->holdButton;
  UpgradeLevel::Press(hold);
  // Holds for 600 frames (10 seconds) at most and stops on the very frame the gun changes, so the
  // checks below see the start of the animation.
  for (int f = 0; f < 600 && level.Data().currentWeapon == 0; ++f) level.Frame();
  ASSERT_EQ(level.Data().currentWeapon, 1);
  UpgradeLevel::Release(hold);
  ASSERT_FALSE(level.Panel().Object().ActiveSelf()) << "closed for the animation";
  level.Run(1.0f);
  button.OnButtonClick();
  level.Run(0.4f);
  EXPECT_FALSE(level.Panel().Object().ActiveSelf());
  EXPECT_TRUE(Shows(button.weapon)) << "still showing the open screen it will come back to";
  level.Run(6.0f);
  ASSERT_TRUE(level.Panel().Object().ActiveSelf()) << "back after the animation";
  button.OnButtonClick();
  // Had the refused press quietly changed the button's state, this one would not close the screen
  // and a second would be needed.
  EXPECT_FALSE(level.Panel().Object().ActiveSelf()) << "one press closes it";
}

// After the set-up this test steps no frame, so every effect checked here must come from the
// signal or the click itself.
TEST(ModeSwitchButton, TheAnnouncementPulsesUntilAPressAndSurvivesAPressDuringAReload) {
  UpgradeLevel level(0);
  ModeSwitchButton& button = level.ModeSwitch();
  auto* tweens = level.world.FindSystem<rs::tween::TweenSystem>();
  level.Signals().OnNewUpgradeAvailable.Raise();
  level.Signals().OnNewUpgradeAvailable.Raise();
  EXPECT_TRUE(button.isAnnouncing());
  // The kill serves as the count but also ends the pulse. The next announcement has to start a new
  // one although the button is already announcing.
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
  EXPECT_FLOAT_EQ(button.mod->GetTransform().LocalScale().x, button.restScale);

  // A press during a turn still ends an announcement, and nothing else.
  level.Signals().OnNewUpgradeAvailable.Raise();
  // No frame has passed since the press that opened the screen, so its turn is still running.
  button.OnButtonClick();
  EXPECT_TRUE(level.Panel().IsActiveAndEnabled());
  EXPECT_FALSE(button.mod->autoPlay);
}

// The announcement plays the icon's flip-book; its end puts the icon back on its first frame,
// whichever frame it had reached.
TEST(ModeSwitchButton, TheEndOfAnAnnouncementPutsTheIconBackOnItsFirstFrame) {
  UpgradeLevel level(0);
  ModeSwitchButton& button = level.ModeSwitch();
  UISpritesAnimation& icon = *button.mod;
  ASSERT_GE(icon.sprites.size(), 2u);
  const float frameSeconds = icon.duration / static_cast<float>(icon.sprites.size());
  // Starts at 1, because on frame 0 a reset could not be told from an icon that never moved.
  for (size_t reached = 1; reached < icon.sprites.size(); ++reached) {
    SCOPED_TRACE(reached);
    level.Signals().OnNewUpgradeAvailable.Raise();
    for (int f = 0; f < 600 && !(icon.image->sprite == icon.sprites[reached]); ++f) level.Frame();
    ASSERT_TRUE(icon.image->sprite == icon.sprites[reached]) << "the flip-book plays while announcing";
    // Ends the announcement without a press, so the screen stays closed and the next round starts
    // from the same state.
    button.DisableWeaponNew();
    EXPECT_TRUE(icon.image->sprite == icon.sprites[0]);
    // Time for two more sprites, so a flip-book that was only rewound and not stopped would move
    // on.
    level.Run(2.0f * frameSeconds);
    EXPECT_TRUE(icon.image->sprite == icon.sprites[0]) << "and stays there";
  }
}

}  // namespace
}  // namespace game::test
