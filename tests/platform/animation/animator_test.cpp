#include "fixture.h"

namespace rs::anim::test {
namespace {

// Each clip holds the bone at a height above its rest (1, 0, 0), so the pose says which state
// shows and how far a crossfade has gone.
constexpr std::string_view kMachine = R"({
  "parameters": {"go": false, "Hit": "trigger", "Unused": "trigger"},
  "states": {
    "Idle": {"clip": "AtZero", "loop": true},
    "Walk": {"clip": "AtTwo", "loop": true},
    "Hit": {"clip": "AtFour"},
    "Late": {"clip": "AtTwo"}
  },
  "transitions": [
    {"from": "Any", "to": "Hit", "when": {"Hit": true}},
    {"from": "Idle", "to": "Walk", "when": {"go": true}, "duration": 0.5},
    {"from": "Walk", "to": "Idle", "when": {"go": false}, "duration": 0.5},
    {"from": "Hit", "to": "Idle", "exitTime": 0.5},
    {"from": "Late", "to": "Idle", "when": {"Unused": true}}
  ],
  "clips": {
    "AtZero": {"length": 1, "bones": {"Bone": {"position": [[0, 0, 0, 0]]}}},
    "AtTwo": {"length": 1, "bones": {"Bone": {"position": [[0, 0, 2, 0]]}}},
    "AtFour": {"length": 1, "bones": {"Bone": {"position": [[0, 0, 4, 0]]}}}
  }
})";

TEST(Animator, TriggerFiresItsTransitionOnceAndIsConsumed) {
  OneBone c(kMachine);
  c.Frames(2);
  EXPECT_EQ(c.animator->CurrentStateName(), "Idle");
  c.animator->SetTrigger("Hit");
  c.Frames(1);
  EXPECT_EQ(c.animator->CurrentStateName(), "Hit");
  EXPECT_FLOAT_EQ(c.Position().y, 4.0f);
  // Back to idle at half the hit clip; the trigger was used up, so it does not fire again.
  c.Frames(32);
  EXPECT_EQ(c.animator->CurrentStateName(), "Idle");
  c.Frames(64);
  EXPECT_EQ(c.animator->CurrentStateName(), "Idle");
  EXPECT_EQ(c.Position(), glm::vec3(1, 0, 0));
}

TEST(Animator, TriggerNoTransitionCanUseIsDroppedRatherThanFiringLater) {
  OneBone c(kMachine);
  // Only "Late" has a transition on "Unused"; set in Idle it is dropped at once.
  c.animator->SetTrigger("Unused");
  c.Frames(1);
  c.animator->Play("Late");
  c.Frames(4);
  EXPECT_EQ(c.animator->CurrentStateName(), "Late");
  c.animator->SetTrigger("Unused");
  c.Frames(1);
  EXPECT_EQ(c.animator->CurrentStateName(), "Idle");
}

TEST(Animator, FlagSwitchesBetweenIdleAndWalkThroughALinearCrossfade) {
  OneBone c(kMachine);
  c.Frames(1);
  c.animator->SetBool("go", true);
  EXPECT_TRUE(c.animator->GetBool("go"));
  c.Frames(1);  // the crossfade begins, nothing of Walk shows yet
  EXPECT_TRUE(c.animator->IsInTransition());
  EXPECT_FLOAT_EQ(c.Position().y, 0.0f);
  c.Frames(16);  // a quarter second into half a second
  EXPECT_FLOAT_EQ(c.Position().y, 1.0f);
  EXPECT_FLOAT_EQ(c.Position().x, 1.0f);  // clips are relative to the rest pose
  c.Frames(16);
  EXPECT_FALSE(c.animator->IsInTransition());
  EXPECT_EQ(c.animator->CurrentStateName(), "Walk");
  EXPECT_FLOAT_EQ(c.Position().y, 2.0f);

  c.animator->SetBool("go", false);
  c.Frames(9);  // 8 frames into the fade back: a quarter of the way
  EXPECT_FLOAT_EQ(c.Position().y, 1.5f);
  // Turned back before the fade ends: the new fade starts from the pose reached (1.5), not
  // from either state.
  c.animator->SetBool("go", true);
  c.Frames(1);
  EXPECT_FLOAT_EQ(c.Position().y, 1.5f);
  c.Frames(16);
  EXPECT_FLOAT_EQ(c.Position().y, 1.75f);
}

TEST(Animator, ExitTimeWaitsForTheShareOfTheClip) {
  OneBone c(kMachine);
  c.animator->Play("Hit");
  c.Frames(31);  // 31/64 of the 1 s clip
  EXPECT_EQ(c.animator->CurrentStateName(), "Hit");
  c.Frames(1);
  EXPECT_EQ(c.animator->CurrentStateName(), "Idle");
}

TEST(Animator, StoppedOrDisabledAnimatorLeavesThePoseAlone) {
  struct Case {
    const char* name;
    void (*halt)(Animator&);
  };
  for (const Case& k : {Case{"stop", [](Animator& a) { a.StopPlayback(); }},
                        Case{"disable", [](Animator& a) { a.SetEnabled(false); }}}) {
    SCOPED_TRACE(k.name);
    OneBone c(kMachine);
    c.animator->SetBool("go", true);
    c.Frames(40);
    k.halt(*c.animator);
    c.bone.GetTransform().SetLocalPosition({7, 7, 7});
    c.animator->SetTrigger("Hit");
    c.Frames(10);
    EXPECT_EQ(c.Position(), glm::vec3(7, 7, 7));
    EXPECT_FALSE(c.animator->IsPlaying());
  }
}

TEST(Animator, EnablingStartsOverInTheDefaultStateWithNoTriggerPending) {
  OneBone c(kMachine);
  c.animator->SetBool("go", true);
  c.Frames(40);
  c.animator->SetEnabled(false);
  c.animator->SetTrigger("Hit");  // set while disabled: forgotten on enable
  c.animator->StopPlayback();
  c.animator->SetEnabled(true);
  EXPECT_EQ(c.animator->CurrentStateName(), "Idle");
  c.Frames(1);
  EXPECT_NE(c.animator->CurrentStateName(), "Hit");
  // The weapon's order: stop, enable, fire the trigger.
  c.animator->SetEnabled(false);
  c.animator->StopPlayback();
  c.animator->SetEnabled(true);
  c.animator->SetTrigger("Hit");
  c.Frames(1);
  EXPECT_EQ(c.animator->CurrentStateName(), "Hit");
}

TEST(Animator, RealTimeModeIgnoresTheTimeScale) {
  for (AnimatorUpdate mode : {AnimatorUpdate::GameTime, AnimatorUpdate::RealTime}) {
    OneBone c(kMachine);
    c.animator->updateMode = mode;
    c.world.GetClock().SetTimeScale(0.125f);
    c.animator->Play("Hit");
    c.Frames(32);
    EXPECT_EQ(c.animator->CurrentStateName(), mode == AnimatorUpdate::RealTime ? "Idle" : "Hit");
  }
}

TEST(Animator, UnknownParameterWarnsAndChangesNothing) {
  OneBone c(kMachine);
  rs::log::Capture capture;
  c.animator->SetBool("Hit", true);  // a trigger, not a flag
  c.animator->SetTrigger("nope");
  EXPECT_TRUE(capture.Contains("Animator on 'Character': controller 'fixture' has no flag 'Hit'"));
  EXPECT_TRUE(capture.Contains("has no trigger 'nope'"));
  c.Frames(1);
  EXPECT_EQ(c.animator->CurrentStateName(), "Idle");
}

}  // namespace
}  // namespace rs::anim::test
