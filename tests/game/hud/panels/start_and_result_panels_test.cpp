// The tap-to-play prompt, the success and fail panels and the money counter, as BuildHud makes
// them, in a scene stepped frame by frame with a scripted pointer.
#include <string>
#include <vector>

#include "game/hud/panels/coins_earned_label.h"
#include "game/hud/panels/currency_panel.h"
#include "game/hud/panels/fail_panel.h"
#include "game/hud/panels/success_panel.h"
#include "game/hud/panels/tap_to_play_panel.h"
#include "game/hud/screen/hud.h"
#include "game/hud/screen/hud_fixture.h"
#include "game/widgets/preference_toggle.h"
#include "platform/ui/button.h"

namespace game::test {
namespace {

// Building is a separate call, not part of the constructor, so that a test can first add stages
// and set the saved level or money. The counters record how often the HUD asks for a start, the
// next level or another try.
struct HudLevel : HudScene {
  void BuildWithHud() {
    hud = BuildHud(world, nullptr, ShippedHudTuning());
    Build();
    signals->StartLevel.Subscribe(this, &starts, [this] { ++starts; });
    signals->OnNextLevelClick.Subscribe(this, &nextClicks, [this] { ++nextClicks; });
    signals->OnTryAgainClick.Subscribe(this, &retryClicks, [this] { ++retryClicks; });
  }
  // Taps the centre of the first button found under the panel, then steps three frames so that the
  // press and the release both get through. A failed assert leaves only this helper, not the
  // calling test.
  void TapButtonOf(rs::Component& panel) {
    auto* button = panel.Object().GetComponentInChildren<rs::ui::Button>();
    ASSERT_NE(button, nullptr);
    TapNextFrame(Centre(*button->Object().GetComponent<rs::ui::UiRect>()));
    Step(3);
  }

  HudPieces hud;
  int starts = 0, nextClicks = 0, retryClicks = 0;
};

// Three identical taps at different times: before the panel is armed, once it is armed, and after
// it has removed itself. Only the second may raise StartLevel.
TEST(StartAndResultPanels, APressBeforeThePanelIsArmedDoesNotStartTheLevel) {
  HudLevel scene;
  scene.AddStage();
  scene.BuildWithHud();
  scene.TapNextFrame({540, 900});
  scene.Step(2);  // the press lands in the first frame; the start routine arms the panel in the next
  EXPECT_EQ(scene.starts, 0);
  ASSERT_TRUE(scene.hud.tapToPlay);
  EXPECT_TRUE(scene.hud.tapToPlay->hasStartComplete());

  scene.TapNextFrame({540, 900});
  scene.Step(2);
  EXPECT_EQ(scene.starts, 1);
  // The Ref reads as null once the panel has been destroyed.
  EXPECT_FALSE(scene.hud.tapToPlay) << "the panel removes itself after starting the level";
  EXPECT_EQ(scene.world.FindObject("TapToPlayPanel"), nullptr);

  scene.TapNextFrame({540, 900});
  scene.Step(2);
  EXPECT_EQ(scene.starts, 1) << "StartLevel is raised once";
}

TEST(StartAndResultPanels, ATapOnASwitchIsTheSwitchsAloneAndDoesNotStartTheLevel) {
  HudLevel scene;
  scene.AddStage();
  scene.BuildWithHud();
  // Arms the panel first; otherwise a tap leaking through the switch would be ignored anyway and
  // the test would prove nothing.
  scene.Step(2);
  ASSERT_TRUE(scene.hud.sound);
  scene.TapButtonOf(*scene.hud.sound);
  EXPECT_EQ(scene.starts, 0) << "the sound switch took the tap";
  ASSERT_TRUE(scene.hud.tapToPlay);
  scene.TapNextFrame({540, 900});
  scene.Step(2);
  EXPECT_EQ(scene.starts, 1) << "a tap elsewhere starts the level";
}

// The hint is placed in the same frame that arms the panel. With no enemy to aim at it keeps its
// authored position, and the panel must still arm or the level could never be started.
TEST(StartAndResultPanels, TheStartCrossHairMarksTheFirstEnemyOfAFightingFirstStage) {
  struct Case {
    const char* name;
    std::vector<glm::vec3> enemies;
    bool aimed;
  };
  const std::vector<Case> cases = {
      {"first enemy of two", {{1.0f, 0.0f, -2.0f}, {-2.0f, 0.0f, -4.0f}}, true},
      {"empty group", {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HudLevel scene;
    scene.AddStage(c.enemies);
    scene.BuildWithHud();
    rs::Transform& hint = *scene.hud.tapToPlay->crossHair;
    scene.Step();
    // Read after the first frame and before the second, in which the start routine may move the
    // hint.
    const glm::vec3 authored = hint.Position();
    scene.Step();
    ASSERT_TRUE(scene.hud.tapToPlay->hasStartComplete()) << "an empty group still arms the panel";
    if (c.aimed) {
      // The aim point is 2 units above the enemy's position: (1, 0, -2) becomes (1, 2, -2), which
      // is then projected to the screen.
      const glm::vec3 expected = scene.camera->WorldToScreenPoint(c.enemies[0] + glm::vec3(0, 2, 0));
      EXPECT_NEAR(hint.Position().x, expected.x, 0.01f);
      EXPECT_NEAR(hint.Position().y, expected.y, 0.01f);
    } else {
      EXPECT_EQ(hint.Position(), authored);
    }
  }
}

// The saved level counts from zero, so a currentLevel of 2 reads as MISSION 3. The panel must be
// active, labelled and opaque as soon as the signal returns, before any frame.
TEST(StartAndResultPanels, TheSuccessPanelShowsTheMissionWonAndItsButtonAsksForTheNextLevel) {
  HudLevel scene;
  scene.gameData.currentLevel = 2;
  scene.BuildWithHud();
  scene.Step();
  SuccessPanel& success = *scene.hud.success;
  EXPECT_FALSE(success.Object().ActiveSelf());
  EXPECT_FALSE(scene.hud.fail->Object().ActiveSelf());

  scene.signals->OnLevelSucceed.Raise();
  EXPECT_TRUE(success.Object().ActiveSelf());
  EXPECT_EQ(success.levelText->text, "MISSION 3");
  EXPECT_EQ(success.canvasGroup->alpha, 1.0f);
  scene.Step(3);

  scene.TapButtonOf(success);
  EXPECT_EQ(scene.nextClicks, 1);
  EXPECT_EQ(scene.retryClicks, 0);
  EXPECT_FALSE(scene.hud.fail->Object().ActiveSelf());
}

// The counterpart of the success case: the other panel stays hidden, and the button raises its own
// signal only.
TEST(StartAndResultPanels, TheFailPanelAppearsOnAFailedLevelAndItsButtonAsksForAnotherTry) {
  HudLevel scene;
  scene.BuildWithHud();
  scene.Step();
  scene.signals->OnLevelFailed.Raise();
  FailPanel& fail = *scene.hud.fail;
  EXPECT_TRUE(fail.Object().ActiveSelf());
  EXPECT_FALSE(scene.hud.success->Object().ActiveSelf());
  scene.Step(3);
  scene.TapButtonOf(fail);
  EXPECT_EQ(scene.retryClicks, 1);
  EXPECT_EQ(scene.nextClicks, 0);
}

TEST(StartAndResultPanels, TheFailPanelSaysTheTrysCoinsAndUpgradesAreLostAndShowsTheMoneyKept) {
  HudLevel scene;
  scene.gameData.currency = 120;  // as the save file holds it at the level's start
  scene.BuildWithHud();
  scene.Step();
  // The balance is now 155, yet the panel must report the 120 held at the start, so that figure
  // has to be remembered before anything is earned.
  scene.gameData.currency += 35;  // earned in the try, lost with it
  scene.Step();
  scene.signals->OnLevelFailed.Raise();
  FailPanel& fail = *scene.hud.fail;
  rs::SceneObject* lost = scene.world.FindObject("LostText");
  ASSERT_NE(lost, nullptr);
  EXPECT_EQ(lost->GetComponent<rs::ui::Text>()->text, "COINS AND UPGRADES OF THIS TRY ARE LOST");
  EXPECT_TRUE(lost->ActiveInHierarchy());
  EXPECT_EQ(fail.keptText->text, "YOU KEEP 120 COINS");
}

// With a maximum of 100, the fill is money / 100 up to 0.75 and then grows at a tenth of that
// rate: 175 gives 0.75 + (1.75 - 0.75) * 0.1 = 0.85. At 275 it reaches 0.95 and stays there, so
// 1000 gives the same, and a negative balance gives 0.
TEST(CurrencyPanelFill, RisesToThreeQuartersThenAtATenthOfTheRateAndStopsAt95Percent) {
  struct Case {
    int32_t money;
    float fill;
  };
  const std::vector<Case> cases = {{0, 0.0f},    {50, 0.5f},    {75, 0.75f}, {175, 0.85f},
                                   {275, 0.95f}, {1000, 0.95f}, {-20, 0.0f}};
  for (const Case& c : cases)
    EXPECT_NEAR(CurrencyPanel::FillAmount(c.money, 100), c.fill, 1e-5f) << "money " << c.money;
}

TEST(StartAndResultPanels, TheMoneyCounterRedrawsOnlyWhenTheBalanceChanges) {
  HudLevel scene;
  scene.gameData.currency = 0;
  scene.BuildWithHud();
  // Set before the first frame draws, so that the fill further down can be worked out from 100.
  scene.hud.currency->maxCurrencyCount = 100;
  scene.Step();
  rs::ui::Text& label = *scene.hud.currency->_currencyText;
  rs::ui::Image& fill = *scene.hud.currency->fillImage;
  EXPECT_EQ(label.text, "0") << "the first frame always draws";
  EXPECT_EQ(fill.fillAmount, 0.0f);

  scene.gameData.currency = 175;
  scene.Step();
  EXPECT_EQ(label.text, "175");
  EXPECT_NEAR(fill.fillAmount, 0.85f, 1e-5f);

  // A marker text that no balance could produce: it survives only if the panel leaves the label
  // alone. The next change, of a single coin, must overwrite it.
  label.SetText("untouched");
  scene.Step(2);
  EXPECT_EQ(label.text, "untouched") << "an unchanged balance does not rewrite the label";

  scene.gameData.currency = 176;
  scene.Step();
  EXPECT_EQ(label.text, "176");
}

// Only rises count: 40 to 100 adds 60, the drop to 70 is ignored, and 70 to 95 adds 25, which
// makes 85. The net change would be 55.
TEST(StartAndResultPanels, TheSuccessPanelCountsTheCoinsEarnedInTheLevelNotThoseSpent) {
  HudLevel scene;
  scene.gameData.currency = 40;
  scene.BuildWithHud();
  scene.Step();
  scene.gameData.currency = 100;  // coins collected
  // Each change gets a frame of its own so the label can notice it; with no steps between them it
  // would see only 40 becoming 95.
  scene.Step();
  scene.gameData.currency = 70;  // an upgrade bought
  scene.Step();
  scene.gameData.currency = 95;
  scene.Step();
  EXPECT_EQ(scene.hud.coinsEarned->earned(), 85);
  EXPECT_EQ(scene.hud.coinsEarned->label->text, "+85");
}

}  // namespace
}  // namespace game::test
