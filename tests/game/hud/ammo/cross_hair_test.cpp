// The crosshair under the finger: sized by the scope level on a press, following a hold, and
// fading over its hide duration of game time after a release.
#include <vector>

#include "game/hud/ammo/cross_hair_panel.h"
#include "game/hud/screen/hud.h"
#include "game/hud/screen/hud_fixture.h"
#include "platform/log/log.h"

namespace game::test {
namespace {

struct CrossHairLevel : HudScene {
  CrossHairLevel() {
    hud = BuildHud(world, nullptr, ShippedHudTuning());
    hud.crossHair->gunLevelScales = {1.0f, 0.8f, 0.6f, 0.5f};
    hud.crossHair->crossHairHideDuration = 1.0f;
    Build();
    Step();
  }
  rs::ui::CanvasGroup& group() { return *hud.crossHair->crossHair; }
  HudPieces hud;
};

TEST(CrossHair, APressShowsItUnderTheFingerSizedByTheScopeLevel) {
  for (int level : {0, 1, 3}) {
    SCOPED_TRACE(level);
    CrossHairLevel scene;
    scene.gameData.SetCurrentWeaponLevel(WeaponPartType::SCOPE, level);
    EXPECT_EQ(scene.group().alpha, 0.0f) << "hidden until the first press";
    scene.signals->OnFireRequestDown.Raise({300.0f, 700.0f, 0.0f});
    EXPECT_EQ(scene.group().alpha, 1.0f);
    EXPECT_EQ(scene.group().GetTransform().LocalScale(), glm::vec3(scene.hud.crossHair->gunLevelScales[level]));
    EXPECT_EQ(scene.group().GetTransform().Position(), glm::vec3(300.0f, 700.0f, 0.0f));
  }
}

TEST(CrossHair, HoldingKeepsItShownAndAReleaseFadesItOverTheHideDuration) {
  CrossHairLevel scene;
  scene.signals->OnFireRequestDown.Raise({300.0f, 700.0f, 0.0f});
  scene.Run(2.0f);
  EXPECT_EQ(scene.group().alpha, 1.0f) << "nothing fades before a release";
  scene.signals->OnFireRequestHolding.Raise({420.0f, 650.0f, 0.0f});
  EXPECT_EQ(scene.group().GetTransform().Position(), glm::vec3(420.0f, 650.0f, 0.0f));

  // A release with no shot fired (the upgrade stance) fades it all the same.
  scene.signals->OnFireRequestUp.Raise({420.0f, 650.0f, 0.0f});
  scene.Run(0.5f);
  EXPECT_NEAR(scene.group().alpha, 0.5f, 0.02f);
  scene.signals->OnFireRequestHolding.Raise({420.0f, 650.0f, 0.0f});
  EXPECT_EQ(scene.group().alpha, 1.0f) << "a hold shows it fully at once";
  scene.signals->OnFireRequestUp.Raise({420.0f, 650.0f, 0.0f});
  scene.Run(1.1f);
  EXPECT_NEAR(scene.group().alpha, 0.0f, 1e-4f);

  // The fade runs on game time: at half speed it takes twice as long.
  scene.signals->OnFireRequestDown.Raise({300.0f, 700.0f, 0.0f});
  scene.signals->OnFireRequestUp.Raise({300.0f, 700.0f, 0.0f});
  scene.world.GetClock().SetTimeScale(0.5f);
  scene.Run(1.0f);
  EXPECT_NEAR(scene.group().alpha, 0.5f, 0.02f);
}

TEST(CrossHair, AScopeLevelWithoutAScaleIsReportedOnceAndTheLastScaleServes) {
  CrossHairLevel scene;
  scene.gameData.SetCurrentWeaponLevel(WeaponPartType::SCOPE, 7);
  rs::log::Capture capture;
  scene.signals->OnFireRequestDown.Raise({300.0f, 700.0f, 0.0f});
  scene.signals->OnFireRequestDown.Raise({300.0f, 700.0f, 0.0f});
  EXPECT_EQ(capture.Errors().size(), 1u);
  EXPECT_TRUE(capture.Contains("scope level 7"));
  EXPECT_EQ(scene.group().GetTransform().LocalScale(), glm::vec3(0.5f));
}

}  // namespace
}  // namespace game::test
