// The first-time hints: the reload's when the magazine first runs dry, the rockets' when the
// launcher is first bought; each once, remembered with the preferences.
#include <algorithm>
#include <vector>

#include "game/hud/panels/first_time_hint.h"
#include "game/hud/screen/hud.h"
#include "hud_fixture.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_traversal.h"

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
  // The hint's graphics that the frame's draw list would take, walked as the UI draws.
  std::vector<const rs::ui::Graphic*> Drawn() {
    std::vector<const rs::ui::Graphic*> drawn;
    rs::ui::UiTraversal traversal;
    traversal.Run(world, [&](const rs::ui::GraphicVisit& v) {
      if (!v.graphic.GetTransform().IsChildOf(hint->GetTransform())) return;
      if ((v.graphic.color * v.graphic.Tint()).a * v.alpha > 0.0f) drawn.push_back(&v.graphic);
    });
    return drawn;
  }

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

// The pill's shadow is a sibling of the pill; hiding the pill alone left it on screen all level.
TEST(FirstTimeHint, NothingOfItIsDrawnOutsideItsSecondsAndTheMessageFitsThePill) {
  HintHud s;
  s.Step();
  EXPECT_TRUE(s.Drawn().empty()) << "nothing before the first reload";

  s.signals->OnPlayerWeaponReloadStart.Raise();
  s.Step();
  const std::vector<const rs::ui::Graphic*> shown = s.Drawn();
  EXPECT_NE(std::find(shown.begin(), shown.end(), s.hint->message.Get()), shown.end()) << "the message is drawn";
  const rs::ui::Rect box = s.hint->message->GetUiRect()->LocalRect();
  const rs::ui::Rect text = s.hint->message->TextBounds();
  EXPECT_GE(text.min.x, box.min.x);
  EXPECT_LE(text.max.x, box.max.x);
  EXPECT_GE(text.min.y, box.min.y) << "the message wraps onto more lines than the pill holds";
  EXPECT_LE(text.max.y, box.max.y);

  s.Run(s.hint->seconds + 0.1f);
  EXPECT_TRUE(s.Drawn().empty()) << "nothing after its seconds";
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
