// The first-time hints: the reload's when the magazine first runs dry, the rockets' when the
// launcher is first bought; each once, remembered with the preferences.
#include "game/hud/panels/first_time_hint.h"
#include "game/hud/screen/hud.h"
#include "hud_fixture.h"

namespace game::test {
namespace {

struct HintHud : HudScene {
  HintHud() {
    hud = BuildHud(world, nullptr, ShippedHudTuning());
    Build();
    Step();
    hint = world.FindComponent<FirstTimeHint>(true);
  }
  bool Shown() const { return hint->banner->ActiveInHierarchy(); }
  std::string Text() const { return hint->message->text; }

  HudPieces hud;
  FirstTimeHint* hint = nullptr;
};

TEST(FirstTimeHint, EachHintShowsOnceForItsSecondsAndNeverAgain) {
  HintHud s;
  ASSERT_NE(s.hint, nullptr);
  EXPECT_FALSE(s.Shown());
  s.signals->OnPlayerWeaponDataUpgraded.Raise(WeaponKey::DESERT_EAGLE, WeaponPartType::MUZZLE);
  EXPECT_FALSE(s.Shown()) << "only the launcher brings rockets";

  s.signals->OnPlayerWeaponReloadStart.Raise();
  EXPECT_TRUE(s.Shown());
  EXPECT_EQ(s.Text(), "EMPTY! YOUR GUN RELOADS BY ITSELF");
  s.Run(s.hint->seconds + 0.1f);
  EXPECT_FALSE(s.Shown()) << "gone after its seconds";
  s.signals->OnPlayerWeaponReloadStart.Raise();
  EXPECT_FALSE(s.Shown()) << "the second reload says nothing";

  s.signals->OnPlayerWeaponDataUpgraded.Raise(WeaponKey::DESERT_EAGLE, WeaponPartType::LAUNCHER);
  EXPECT_TRUE(s.Shown());
  EXPECT_EQ(s.Text(), "ROCKETS! THE LAST SHOTS OF EVERY MAGAZINE");
  EXPECT_EQ(rs::PreferenceStore::Shared().GetInt(FirstTimeHint::kReloadKey), 1);
  EXPECT_EQ(rs::PreferenceStore::Shared().GetInt(FirstTimeHint::kRocketsKey), 1);
}

TEST(FirstTimeHint, AHintSeenInAnEarlierLevelStaysQuiet) {
  HintHud first;
  HintHud next;  // the next level scene
  const std::filesystem::path file = first.prefsFolder / "player.json";
  rs::PreferenceStore::UseSharedFile(file);
  first.signals->OnPlayerWeaponReloadStart.Raise();
  ASSERT_TRUE(first.Shown());
  rs::PreferenceStore::UseSharedFile(file);  // read back from the file, as the next start would
  next.signals->OnPlayerWeaponReloadStart.Raise();
  EXPECT_FALSE(next.Shown());
  next.signals->OnPlayerWeaponDataUpgraded.Raise(WeaponKey::SHOTGUN, WeaponPartType::LAUNCHER);
  EXPECT_TRUE(next.Shown()) << "the other hint is still to come";
}

}  // namespace
}  // namespace game::test
