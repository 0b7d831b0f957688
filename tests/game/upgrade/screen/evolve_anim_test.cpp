// The evolve animation on its own rig: its timeline on the real clock while the world runs at a
// tenth of its speed, the clamping of its gun indices, and what it does without its pieces.
#include <gtest/gtest.h>

#include <string>

#include "game/composition/runtime_systems.h"
#include "game/hud/screen/hud_tuning.h"
#include "game/upgrade/screen/evolve_anim.h"
#include "game/upgrade/screen/evolve_rig.h"
#include "game/upgrade/weapon_view/evolve_render_camera_manager.h"
#include "platform/core/world.h"
#include "platform/log/check.h"
#include "platform/log/log.h"
#include "platform/ui/canvas.h"

namespace game {
namespace {

// Real time per frame; the world's time scale is applied on top of it.
constexpr float kFrame = 1.0f / 60.0f;

// Holds the rig without the upgrade screen around it. Play's callback captures this object, so it
// must stay in place until the animation has ended.
struct EvolveScene {
  rs::World world;
  rs::Transform* eye = nullptr;
  EvolveAnim* anim = nullptr;
  int completions = 0;

  // The rig is built in one batch and given a frame at full speed; only then is the clock slowed,
  // so everything a test plays runs at a tenth.
  EvolveScene() {
    AddRuntimeSystems(world, {});
    world.BeginBatch();
    eye = &world.CreateObject("Eye").GetTransform();
    rs::SceneObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<rs::ui::Canvas>();
    anim = &BuildEvolveRig(world, *eye, canvas.GetTransform(), ShippedHudTuning().evolveCaption,
                           UpgradeScreenTuning::Shipped().evolveCanvas);
    world.EndBatch();
    world.Frame(kFrame);
    world.GetClock().SetTimeScale(0.1f);
  }
  // Rounds to the nearest whole frame, since plain truncation could lose one to float error: 1.05
  // s gives 63 frames, 0.2 s gives 12.
  void Run(float realSeconds) {
    for (int i = 0, n = static_cast<int>(realSeconds / kFrame + 0.5f); i < n; ++i) world.Frame(kFrame);
  }
  // Takes the index as it is, without the clamping that the animation does, so callers pass the
  // gun they expect to see.
  rs::SceneObject& Gun(int i) const { return *anim->guns[static_cast<size_t>(i)].Get(); }
  // Reads the child's own flag, so the answer does not depend on whether the gun itself is active.
  bool UpgradeShown(int i) const {
    return Gun(i).GetTransform().Find(EvolveAnim::kUpgradeChild)->Object().ActiveSelf();
  }
  // The position is an offset from the eye, and the quaternion, given w first, is the identity.
  void Play(int first, int second) {
    anim->ShowSwitchAnimation({0.3f, -0.2f, -0.5f}, glm::quat(1, 0, 0, 0), first, second, [this] { ++completions; });
  }
  float Float(const char* property) const { return anim->evolveMaterial->GetFloat(property); }
};

TEST(EvolveAnim, PlaysItsSixSecondsOnTheRealClockAtATenthOfTheGameSpeed) {
  EvolveScene s;
  // Both start hidden, so finding them active later is the work of Play.
  ASSERT_FALSE(s.anim->Object().ActiveSelf());
  ASSERT_FALSE(s.anim->evolveCanvasRoot->ActiveSelf());
  s.Play(0, 1);
  // No frame has run since Play, so this whole group checks what the call sets up by itself.
  EXPECT_TRUE(s.anim->evolveCanvasRoot->ActiveSelf());
  EXPECT_TRUE(s.Gun(0).ActiveSelf());
  EXPECT_FALSE(s.Gun(1).ActiveSelf());
  EXPECT_TRUE(s.UpgradeShown(0)) << "the outgoing gun shows its parts";
  EXPECT_NEAR(glm::length(s.Gun(0).GetTransform().Position() - (s.eye->Position() + glm::vec3(0.3f, -0.2f, -0.5f))),
              0.0f, 1e-4f)
      << "the model starts where the player's gun was";
  // One texture links the chain: the camera draws into it and both raw images show it.
  const rs::RenderTexture* texture = s.anim->evolveRenderCameraManager->currentRenderTexture();
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(s.anim->rawImage->texture, texture->Texture());
  EXPECT_EQ(s.anim->rawImage2->texture, texture->Texture());
  EXPECT_EQ(s.anim->evolveRenderCameraManager->camera->TargetTexture(), texture);
  EXPECT_EQ(s.anim->particleRoots[0]->Object().ActiveSelf(), false) << "the particles wait for the flash";

  // The checks sit about 0.05 s to either side of an event, so none depends on the exact frame at
  // which summed frame times cross it.
  s.Run(1.05f);
  EXPECT_TRUE(s.anim->particleRoots[0]->Object().ActiveSelf()) << "the flash at 1 s";
  s.Run(0.95f);  // 2 s: the flash values are reached
  EXPECT_NEAR(s.Float("_RimOffset"), 1.0f, 1e-3f);
  EXPECT_NEAR(s.Float("_Contrast"), 0.0f, 1e-3f);
  EXPECT_TRUE(s.Gun(0).ActiveSelf()) << "still the old gun before 2.15 s";
  s.Run(0.2f);  // 2.2 s
  EXPECT_FALSE(s.Gun(0).ActiveSelf());
  EXPECT_TRUE(s.Gun(1).ActiveSelf());
  EXPECT_FALSE(s.UpgradeShown(1)) << "the new gun arrives bare";
  s.Run(1.9f);  // 4.1 s: back at rest
  EXPECT_NEAR(s.Float("_RimOffset"), 0.8f, 1e-3f);
  EXPECT_NEAR(s.Float("_ShadowOffset"), 0.65f, 1e-3f);
  EXPECT_NEAR(s.Float("_ShadowSoftness"), 0.7f, 1e-3f);
  EXPECT_NEAR(s.Float("_Contrast"), 1.0f, 1e-3f);
  // The runs so far add up to 357 frames, or 5.95 s, just short of the end.
  s.Run(1.85f);  // 5.95 s
  EXPECT_EQ(s.completions, 0);
  EXPECT_TRUE(s.anim->Object().ActiveSelf());
  s.Run(0.1f);  // 6.05 s
  EXPECT_EQ(s.completions, 1);
  EXPECT_FALSE(s.anim->Object().ActiveSelf());
  EXPECT_FALSE(s.anim->evolveCanvasRoot->ActiveSelf());
  EXPECT_EQ(s.anim->evolveRenderCameraManager->camera->TargetTexture(), nullptr) << "the camera stops drawing";
  EXPECT_TRUE(s.Gun(1).ActiveSelf()) << "the new gun stays ready for the next call";
  // About 0.62 s is expected: 6.05 s at a tenth, plus the one full-speed frame from the set-up.
  EXPECT_LT(s.world.GetClock().GameTime(), 1.0) << "six real seconds are 0.6 s of game time";
}

TEST(EvolveAnim, OnceTheModelHasTurnedACaptionNamesTheNewGunForItsSeconds) {
  struct Case {
    int second;
    const char* caption;
  };
  for (const Case c : {Case{1, "SHOTGUN!"}, Case{2, "RIFLE!"}}) {
    EvolveScene s;
    rs::ui::Text& caption = *s.anim->caption.Get();
    // The caption follows the incoming gun, so each case starts from the gun before it.
    s.Play(c.second - 1, c.second);
    s.Run(2.1f);
    EXPECT_FALSE(caption.Object().ActiveInHierarchy()) << "not before the swap at 2.15 s";
    s.Run(0.1f);
    EXPECT_TRUE(caption.Object().ActiveInHierarchy()) << c.caption;
    EXPECT_EQ(caption.text, c.caption);
    // Now 2.2 s in. The caption should end at 2.15 s plus its seconds; this run stops 0.1 s before
    // that and the next one 0.1 s after.
    s.Run(s.anim->captionTuning.seconds - 0.15f);
    EXPECT_TRUE(caption.Object().ActiveInHierarchy()) << "about two seconds";
    s.Run(0.2f);
    // Checks the caption's own flag, so a hidden parent cannot pass for the caption having closed.
    EXPECT_FALSE(caption.Object().ActiveSelf()) << c.caption;
  }
}

TEST(EvolveAnim, ClampsItsGunsSoTheWrapFromTheThirdGunShowsGunZeroThroughout) {
  struct Case {
    int first, second, shownFirst, shownSecond;
  } cases[] = {{-1, 0, 0, 0}, {1, 7, 1, 2}};
  for (const Case& c : cases) {
    EvolveScene s;
    s.Play(c.first, c.second);
    EXPECT_TRUE(s.Gun(c.shownFirst).ActiveSelf()) << c.first;
    s.Run(2.3f);
    EXPECT_TRUE(s.Gun(c.shownSecond).ActiveSelf()) << c.second;
    EXPECT_FALSE(s.UpgradeShown(c.shownSecond)) << "hidden at the swap";
    // Ends at 6.3 s, past the close, so the count also shows that the callback ran just once.
    s.Run(4.0f);
    EXPECT_EQ(s.completions, 1);
  }
}

TEST(EvolveAnim, AutoFindTakesTheEvolveCanvasAndItsRawImagesFromTheFirstCanvas) {
  EvolveScene s;
  // The original objects are noted before the references are reset, so the test can tell that
  // AutoFind returns these same ones and not lookalikes.
  const rs::SceneObject* canvas = s.anim->evolveCanvasRoot.Get();
  const rs::ui::RawImage* first = s.anim->rawImage.Get();
  const rs::ui::RawImage* second = s.anim->rawImage2.Get();
  s.anim->evolveCanvasRoot.Reset();
  s.anim->rawImage.Reset();
  s.anim->rawImage2.Reset();
  s.anim->AutoFind();
  EXPECT_EQ(s.anim->evolveCanvasRoot.Get(), canvas);
  EXPECT_EQ(canvas->Name(), "EvolveCanvas");
  EXPECT_EQ(s.anim->rawImage.Get(), first) << "child 1";
  EXPECT_EQ(s.anim->rawImage2.Get(), second) << "child 2";
}

TEST(EvolveAnim, WithoutACallbackItStillClosesTheCanvasAfterSixSeconds) {
  EvolveScene s;
  s.anim->ShowSwitchAnimation({}, glm::quat(1, 0, 0, 0), 0, 1, nullptr);
  s.Run(6.1f);
  EXPECT_FALSE(s.anim->evolveCanvasRoot->ActiveSelf());
  EXPECT_FALSE(s.anim->Object().ActiveSelf());
}

TEST(EvolveAnim, WithoutItsRawImagesOrGunsItNamesWhatIsMissingAndGoesOnAtTheNextFrame) {
  rs::log::ExpectFaults expected;
  struct Case {
    const char* missing;
    const char* message;
  } cases[] = {{"rawImage", "Raw Image Null"}, {"rawImage2", "Raw Image2 Null"}, {"guns", "Guns null or emtpy"}};
  for (const Case& c : cases) {
    EvolveScene s;
    const std::string missing = c.missing;
    if (missing == "rawImage") s.anim->rawImage.Reset();
    if (missing == "rawImage2") s.anim->rawImage2.Reset();
    if (missing == "guns") s.anim->guns.clear();
    // Opened after the scene is built, so only messages from Play onwards are captured.
    rs::log::Capture capture;
    s.Play(0, 1);
    EXPECT_TRUE(capture.Contains(c.message)) << c.missing;
    EXPECT_TRUE(capture.Contains("EvolveAnim \"EvolveAnim\"")) << "names the animation";
    // The closing bracket matters: without it, a message about rawImage2 would also match
    // rawImage. The message for guns is exempt from naming its field.
    EXPECT_TRUE(capture.Contains(std::string("(") + c.missing + ")") || missing == "guns") << c.missing;
    // The callback is held back until the next frame, so the caller is not re-entered while it is
    // still inside ShowSwitchAnimation.
    EXPECT_EQ(s.completions, 0) << c.missing << ": not inside the caller's own hand-off";
    s.world.Frame(kFrame);
    EXPECT_EQ(s.completions, 1) << c.missing << ": the caller goes on at the next frame";
    EXPECT_FALSE(s.anim->Object().ActiveSelf());
    // Runs past the full six seconds to show that the normal ending does not call back a second
    // time.
    s.Run(6.5f);
    EXPECT_EQ(s.completions, 1) << c.missing;
  }
}

}  // namespace
}  // namespace game
