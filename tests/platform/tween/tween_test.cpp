/*
 * Tests that start tweens on the transforms of a world, step that world frame by frame, and check
 * where the values stand, which callbacks ran and whether the handles are still active. An
 * expected value follows from the frame count and the easing: four frames of kFrame are half a
 * second, so a linear one-second move is half done. Linear easing is set where a value is checked
 * part-way, because the default curve would not give round numbers. Calls counts callbacks through
 * its own address, so it has to stay alive for as long as its tween can still call it.
 */
#include <gtest/gtest.h>

#include "platform/log/log.h"
#include "support/wait.h"
#include "tween_fixture.h"

namespace rs::tween::test {
namespace {

TEST_F(TweenTest, KillTweensOfStopsWhereItStandsWithoutCompleting) {
  Calls calls;
  Tween move = tweens.Move(t, {8, 0, 0}, 1.0f).SetEase(Ease::Linear);
  calls.Watch(move);
  // Half a second of a one-second move puts x at 4 of 8. The eight frames after the kill would be
  // enough to finish the move if it were still running.
  Frames(4);
  ASSERT_FLOAT_EQ(t.Position().x, 4.0f);

  EXPECT_EQ(tweens.KillTweensOf(t), 1);
  Frames(8);
  EXPECT_FLOAT_EQ(t.Position().x, 4.0f);
  EXPECT_EQ(calls.complete, 0);
  EXPECT_EQ(calls.kill, 1);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(tweens.IsTweening(t));
  // The return value counts the tweens this call ended, so a second call on the same target finds
  // nothing and gives 0.
  EXPECT_EQ(tweens.KillTweensOf(t), 0);
}

TEST_F(TweenTest, KillTweensOfLeavesOtherTargetsAndDelayedCallsAlone) {
  Transform& other = world.CreateObject("other").GetTransform();
  bool called = false;
  tweens.Move(t, {1, 0, 0}, 1.0f);
  Tween otherMove = tweens.Move(other, {1, 0, 0}, 1.0f);
  // The delayed call is tied to t just as the first move is, yet KillTweensOf must end only the
  // move. The four frames below are exactly its 0.5 s delay.
  tweens.DelayedCall(
      0.5f, [&] { called = true; }, t);
  tweens.KillTweensOf(t);
  Frames(4);
  EXPECT_TRUE(otherMove.IsActive());
  EXPECT_TRUE(called);
}

TEST_F(TweenTest, CompleteJumpsToTheEndAndRunsOnCompleteOnce) {
  struct Case {
    const char* name;
    int loops;
    LoopType type;
    float expectedX;
  };
  // Completing lands where the whole run of loops would end, not where the current loop would.
  // Three incremental loops of 2 end at 6, and a yoyo of two legs ends back at 0.
  const Case cases[] = {
      {"single", 1, LoopType::Restart, 2.0f},
      {"incremental", 3, LoopType::Incremental, 6.0f},
      {"yoyo there and back", 2, LoopType::Yoyo, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case before leaves t at its own end value, and the expected values count from 0.
    t.SetPosition({0, 0, 0});
    Calls calls;
    Tween move = tweens.Move(t, {2, 0, 0}, 1.0f).SetLoops(c.loops, c.type);
    calls.Watch(move);
    Frames(1);
    move.Complete();
    EXPECT_FLOAT_EQ(t.Position().x, c.expectedX);
    EXPECT_EQ(calls.complete, 1);
    EXPECT_EQ(calls.kill, 1);
    EXPECT_FALSE(move.IsActive());
    // The tween has ended, so further calls through its handle must do nothing. The counts below
    // stay at 1, and that includes the kill callback, which the first completion already ran.
    move.Complete();
    move.Kill();
    Frames(2);
    EXPECT_EQ(calls.complete, 1);
    EXPECT_EQ(calls.kill, 1);
  }
}

TEST_F(TweenTest, CompletingATweenStillInItsDelayStartsItFirst) {
  t.SetPosition({1, 0, 0});
  Calls calls;
  // The goal is relative, so it can only be worked out from the position read at the start: 1 + 3
  // = 4. Completing therefore has to run the start step even though 5 s of delay are not over; a
  // goal taken as absolute would end at 3.
  Tween move = tweens.Move(t, {3, 0, 0}, 1.0f).SetDelay(5.0f).SetRelative();
  calls.Watch(move);
  Frames(1);
  EXPECT_EQ(calls.start, 0);
  move.Complete();
  EXPECT_EQ(calls.start, 1);
  EXPECT_FLOAT_EQ(t.Position().x, 4.0f);
}

TEST_F(TweenTest, StartValuesAreReadWhenTheDelayIsOver) {
  tweens.MoveX(t, 4.0f, 0.5f).SetEase(Ease::Linear);
  float startX = -1.0f;
  // Both tweens are created while x is 0, but this one must start from the 4 that the first has
  // reached. Two frames into its run it stands at 4 + (8 - 4) / 2 = 6; a start value read at
  // creation would give 4 there.
  tweens.MoveX(t, 8.0f, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { startX = t.Position().x; });
  Frames(4);
  EXPECT_FLOAT_EQ(startX, 4.0f);
  Frames(2);
  EXPECT_FLOAT_EQ(t.Position().x, 6.0f);
  Frames(2);
  EXPECT_FLOAT_EQ(t.Position().x, 8.0f);
}

TEST_F(TweenTest, IncrementalLoopsAddTheChangeEachLoop) {
  Calls calls;
  Tween move = tweens.Move(t, {2, 0, 0}, 0.5f).SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental);
  calls.Watch(move);
  Frames(6);  // half-way through the second loop
  EXPECT_FLOAT_EQ(t.Position().x, 3.0f);
  Frames(6);
  EXPECT_FLOAT_EQ(t.Position().x, 6.0f);
  EXPECT_EQ(calls.start, 1);
  EXPECT_EQ(calls.complete, 1);
  // Three loops of 0.5 s take twelve frames, and each frame gives one update, the last one
  // included. Starting a new loop does not count as another start.
  EXPECT_EQ(calls.update, 12);
  Frames(2);
  EXPECT_FLOAT_EQ(t.Position().x, 6.0f);
}

TEST_F(TweenTest, IncrementalRotationsKeepTurning) {
  // A quaternion and its negative stand for the same rotation, so the absolute value of the dot
  // product is compared with 1.
  auto expectAboutZ = [](const glm::quat& q, float degrees) {
    const glm::quat expected = glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1));
    EXPECT_NEAR(std::abs(glm::dot(q, expected)), 1.0f, 1e-6f) << degrees;
  };
  // A spin that adds 90 degrees about z per loop, and a shortest-way turn repeated.
  Transform& spinner = world.CreateObject("spinner").GetTransform();
  tweens.RotateBy(spinner, {0, 0, 90}, 0.25f).SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental);
  tweens.Rotate(t, glm::vec3(0, 0, 60), 0.25f).SetEase(Ease::Linear).SetLoops(2, LoopType::Incremental);
  Frames(3);  // 1.5 loops
  expectAboutZ(spinner.Rotation(), 135.0f);
  expectAboutZ(t.Rotation(), 90.0f);
  // Six frames are 0.75 s. The spinner has done all three loops, 3 * 90 = 270, while the other
  // tween ended after its two loops at 2 * 60 = 120 and stays there.
  Frames(3);
  expectAboutZ(spinner.Rotation(), 270.0f);
  expectAboutZ(t.Rotation(), 120.0f);
}

TEST_F(TweenTest, RotateByTurnsBeyondAWholeTurn) {
  // Four whole turns end in the orientation they began with, so blending between the two end
  // orientations would show no motion at all. The angle itself has to be animated.
  tweens.RotateBy(t, {0, 0, 1440}, 1.0f).SetEase(Ease::Linear);
  Frames(1);  // an eighth of four turns: 180 degrees
  EXPECT_NEAR(glm::degrees(glm::angle(t.Rotation())), 180.0f, 1e-3f);
  Frames(7);
  EXPECT_NEAR(std::abs(glm::dot(t.Rotation(), glm::quat(1, 0, 0, 0))), 1.0f, 1e-5f);
}

TEST_F(TweenTest, LocalRotationTakesTheShortestWay) {
  // A turn to 270 degrees about y ends in the same orientation as one to -90, and the shorter way
  // is taken, so half-way stands at -45 and not at 135.
  tweens.RotateLocal(t, glm::vec3(0, 270, 0), 1.0f).SetEase(Ease::Linear);
  Frames(4);
  const glm::quat expected = glm::angleAxis(glm::radians(-45.0f), glm::vec3(0, 1, 0));
  EXPECT_NEAR(std::abs(glm::dot(t.LocalRotation(), expected)), 1.0f, 1e-5f);

  // Relative: the turn is added to where the rotation stands when the tween starts.
  Transform& turned = world.CreateObject("turned").GetTransform();
  turned.SetLocalEulerAngles({0, 90, 0});
  tweens.RotateLocal(turned, glm::vec3(0, 0, 30), 0.5f).SetRelative();
  Frames(4);
  // The added turn is the left factor, so it applies after the rotation already there, about the
  // parent's axes. The order matters, since turns about different axes do not commute.
  const glm::quat sum = QuatFromEuler({0, 0, 30}) * QuatFromEuler({0, 90, 0});
  EXPECT_NEAR(std::abs(glm::dot(turned.LocalRotation(), sum)), 1.0f, 1e-5f);
}

TEST_F(TweenTest, YoyoGoesThereAndBack) {
  tweens.Scale(t, glm::vec3(2.0f), 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
  // A loop count of -1 repeats without end, so this tween is still active after the two-leg scale
  // has finished and stays at 1. For a yoyo each leg counts as one loop: there and back is 2.
  Tween forever = tweens.MoveLocal(t, {0, 4, 0}, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
  Frames(4);
  EXPECT_FLOAT_EQ(t.LocalScale().x, 2.0f);
  EXPECT_FLOAT_EQ(t.LocalPosition().y, 4.0f);
  Frames(2);
  EXPECT_FLOAT_EQ(t.LocalScale().x, 1.5f);
  Frames(2);
  EXPECT_FLOAT_EQ(t.LocalScale().x, 1.0f);
  EXPECT_FLOAT_EQ(t.LocalPosition().y, 0.0f);
  Frames(42);  // 6.25 s: an odd number of legs plus a half
  EXPECT_FLOAT_EQ(t.LocalScale().x, 1.0f);
  EXPECT_FLOAT_EQ(t.LocalPosition().y, 2.0f);
  EXPECT_TRUE(forever.IsActive());
}

TEST_F(TweenTest, SpeedBasedDurationComesFromTheDistanceAtTheStart) {
  struct Case {
    const char* name;
    // The lambdas capture nothing, so they fit a plain function pointer and get the animated value
    // by reference. That value lives in the loop body, which runs each tween to its end before the
    // value goes away.
    Tween (*make)(TweenSystem&, Transform&, float& value);
    float seconds;
  };
  const Case cases[] = {
      {"10 units at 5 per second",
       [](TweenSystem& s, Transform& t, float&) {
         return s.Move(t, {0, 0, -10}, 5.0f);
       },
       2.0f},
      {"90 degrees at 45 per second",
       [](TweenSystem& s, Transform& t, float&) { return s.RotateLocal(t, glm::vec3(0, 90, 0), 45.0f); }, 2.0f},
      {"fill 0.25 to 0.75 at 1 per second",
       [](TweenSystem& s, Transform& t, float& v) {
         v = 0.25f;
         return s.To(
             t, [&v] { return v; }, [&v](float x) { v = x; }, 0.75f, 1.0f);
       },
       0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    t.SetLocalPose({0, 0, 0}, glm::quat(1, 0, 0, 0));
    float value = 0.0f;
    // With SetSpeedBased the last number given to the tween is units per second instead of
    // seconds, and the duration is distance divided by speed: 10 / 5 = 2 s, 90 / 45 = 2 s, 0.5 / 1
    // = 0.5 s.
    Tween tween = c.make(tweens, t, value).SetSpeedBased().SetEase(Ease::Linear).SetDelay(0.25f);
    // The delay adds to the duration: (2 + 0.25) / 0.125 = 18 frames. Checking after 17 and again
    // after 18 pins the end to a single frame.
    const int frames = static_cast<int>((c.seconds + 0.25f) / kFrame);
    Frames(frames - 1);
    EXPECT_TRUE(tween.IsActive());
    Frames(1);
    EXPECT_FALSE(tween.IsActive());
  }
  EXPECT_NEAR(t.Position().z, 0.0f, 1e-6f);  // the last case reset the pose; the first had reached -10
}

TEST_F(TweenTest, SpeedBasedWithoutAPositiveSpeedEndsAtOnceWithAnError) {
  log::Capture capture;
  bool completed = false;
  // No duration can be worked out from a speed of 0. The tween still goes to its goal and
  // completes on the first frame, so code waiting for OnComplete is not left hanging, and one
  // error is logged.
  tweens.Move(t, {3, 0, 0}, 0.0f).SetSpeedBased().OnComplete([&] { completed = true; });
  Frames(1);
  EXPECT_TRUE(completed);
  EXPECT_FLOAT_EQ(t.Position().x, 3.0f);
  EXPECT_EQ(capture.Errors().size(), 1u);
}

TEST_F(TweenTest, PunchEndsExactlyAtTheStartValue) {
  struct Case {
    bool scale;
    int vibrato;
    float elasticity;
    float duration;
  };
  const Case cases[] = {
      {true, 0, 0.0f, 1.0f}, {true, 10, 1.0f, 0.35f}, {false, 5, 0.5f, 0.5f}, {false, 0, 0.0f, 0.25f}};
  // Components such as 0.2804225 have no exact binary form, so adding an offset and taking it away
  // again could leave a rounding error. The exact comparison at the end needs the start value
  // itself to be written back.
  const glm::vec3 start(0.2804225f, -1.3f, 7.1f);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "scale " << c.scale << " vibrato " << c.vibrato);
    t.SetLocalPosition(start);
    t.SetLocalScale(start);
    const glm::vec3 punch(0.1f, 0.3f, -0.2f);
    Tween tween = c.scale ? tweens.PunchScale(t, punch, c.duration, c.vibrato, c.elasticity)
                          : tweens.PunchLocalPosition(t, punch, c.duration, c.vibrato, c.elasticity);
    auto value = [&] { return c.scale ? t.LocalScale() : t.LocalPosition(); };
    float furthest = 0.0f, mostBack = 0.0f;
    // 1/60 s frames do not divide the durations: the end still lands exactly.
    ASSERT_TRUE(rs::testing::StepUntil([&] { return !tween.IsActive(); }, 120,
                                       [&] {
                                         world.Frame(1.0f / 60.0f);
                                         // Projecting the offset on the punch direction gives a
                                         // signed distance: positive on the way out, negative once
                                         // it swings past the start.
                                         const float along = glm::dot(value() - start, glm::normalize(punch));
                                         furthest = std::max(furthest, along);
                                         mostBack = std::min(mostBack, along);
                                       },
                                       "the end of the punch"));
    EXPECT_EQ(value(), start);
    EXPECT_GT(furthest, 0.5f * glm::length(punch));
    if (c.elasticity == 0.0f) {
      EXPECT_GT(mostBack, -1e-6f);  // never swings back past the start
    } else {
      EXPECT_LT(mostBack, -0.01f);
    }
  }
}

TEST_F(TweenTest, PerAxisTweensMoveOneAxisEach) {
  SceneObject& parent = world.CreateObject("parent");
  parent.GetTransform().SetPosition({10, 0, 0});
  Transform& coin = world.CreateObject("coin", &parent.GetTransform()).GetTransform();
  // The parent stands at x = 10, so world and local x differ by 10. MoveX aims at world x 14; the
  // same goal taken as local would end at 24.
  coin.SetPosition({10, 2, 0});
  tweens.MoveX(coin, 14.0f, 0.5f).SetEase(Ease::Linear);
  // Relative to the starting y of 2, so it ends at 2 - 5 = -3. The three moves end at different
  // times, and none may write back an old value of another axis.
  tweens.MoveY(coin, -5.0f, 1.0f).SetEase(Ease::OutSine).SetRelative();
  tweens.MoveZ(coin, 3.0f, 0.25f).SetEase(Ease::Linear);
  tweens.ScaleY(coin, 0.0f, 0.5f);
  Frames(8);
  EXPECT_NEAR(coin.Position().x, 14.0f, 1e-5f);
  EXPECT_NEAR(coin.Position().y, -3.0f, 1e-5f);
  EXPECT_NEAR(coin.Position().z, 3.0f, 1e-5f);
  EXPECT_EQ(coin.LocalScale(), glm::vec3(1.0f, 0.0f, 1.0f));
}

TEST_F(TweenTest, TheDefaultEasingIsOutQuad) {
  tweens.MoveX(t, 1.0f, 1.0f);
  Frames(4);
  // Half-way through, OutQuad gives 1 - (1 - 0.5)^2 = 0.75.
  EXPECT_FLOAT_EQ(t.Position().x, 0.75f);

  SetDefaultEase(Ease::Linear);
  Transform& other = world.CreateObject("other").GetTransform();
  tweens.MoveX(other, 1.0f, 1.0f);
  // The default is shared by the whole process, so it is put back for the tests that follow. Doing
  // so before the frames run also shows that a tween takes its easing when it is created: other
  // still moves linearly.
  SetDefaultEase(Ease::OutQuad);
  Frames(4);
  EXPECT_FLOAT_EQ(other.Position().x, 0.5f);
}

TEST_F(TweenTest, RealClockIgnoresTheTimeScaleWhileGameClockFollowsIt) {
  world.GetClock().SetTimeScale(0.1f);
  Transform& real = world.CreateObject("real").GetTransform();
  tweens.MoveX(t, 1.0f, 1.0f).SetEase(Ease::Linear);
  tweens.MoveX(real, 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
  int gameCalls = 0, realCalls = 0;
  tweens.DelayedCall(
      0.5f, [&] { ++gameCalls; }, object);
  tweens.DelayedCall(
      0.5f, [&] { ++realCalls; }, object, TweenClock::Real);
  // Half a second of real time is 0.05 s of game time at scale 0.1. The real-clock call is due at
  // once, while the game-clock call has used a tenth of its delay.
  Frames(4);
  EXPECT_EQ(realCalls, 1);
  EXPECT_EQ(gameCalls, 0);
  EXPECT_NEAR(t.Position().x, 0.05f, 1e-6f);
  EXPECT_FLOAT_EQ(real.Position().x, 0.5f);

  world.GetClock().SetTimeScale(0.0f);
  Frames(4);
  EXPECT_NEAR(t.Position().x, 0.05f, 1e-6f);
  EXPECT_FLOAT_EQ(real.Position().x, 1.0f);
  world.GetClock().SetTimeScale(1.0f);
  // The game clock stood still at scale 0, so it goes on from 0.05 s and reaches 0.55 s here, past
  // the 0.5 s delay.
  Frames(4);
  EXPECT_EQ(gameCalls, 1);
}

TEST_F(TweenTest, TweensAndDelayedCallsOfADestroyedTargetAreDroppedSilently) {
  SceneObject& doomed = world.CreateObject("doomed");
  struct Owner : Component {};
  Owner& owner = world.CreateObject("owner").AddComponent<Owner>();
  Calls move, fade;
  float alpha = 1.0f;
  int setterCalls = 0, delayed = 0;
  Tween moveTween = tweens.Move(doomed.GetTransform(), {5, 0, 0}, 1.0f);
  move.Watch(moveTween);
  Tween fadeTween = tweens
                        .To(
                            owner, [&] { return alpha; }, [&](float a) { alpha = a, ++setterCalls; }, 0.0f, 1.0f)
                        .SetDelay(0.5f);
  fade.Watch(fadeTween);
  tweens.DelayedCall(
      0.25f, [&] { ++delayed; }, owner);
  // After 0.125 s the move has had one update, while the fade is still in its delay and the
  // delayed call is not yet due, so all three are pending when their targets go.
  Frames(1);
  ASSERT_EQ(move.update, 1);

  world.Destroy(doomed);
  world.Destroy(owner);
  EXPECT_FALSE(moveTween.IsActive());
  EXPECT_EQ(tweens.KillTweensOf(owner), 0);
  moveTween.Complete();
  // Twelve frames are 1.5 s, long enough for each of the three to have run out had it survived.
  Frames(12);
  EXPECT_EQ(move.update, 1);
  EXPECT_EQ(move.complete + move.kill, 0);
  EXPECT_EQ(fade.start + fade.update + fade.complete + fade.kill, 0);
  EXPECT_EQ(setterCalls, 0);
  EXPECT_EQ(delayed, 0);
  EXPECT_EQ(tweens.ActiveCount(), 0u);

  // A target destroyed by the tween's own last update gets no completion.
  SceneObject& popped = world.CreateObject("popped");
  Calls last;
  // The duration is a single frame, so the first update is also the last, and the target is
  // destroyed between that update and the completion.
  Tween pop = tweens.PunchScale(popped.GetTransform(), glm::vec3(1.0f), kFrame);
  last.Watch(pop);
  pop.OnUpdate([&] { world.Destroy(popped); });
  Frames(1);
  EXPECT_EQ(last.complete + last.kill, 0);
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweens) {
  // A kick and its recovery: the second tween is started by the first one's completion.
  Tween kick = tweens.RotateLocal(t, glm::vec3(-10, 0, 0), 0.25f);
  bool recovered = false;
  kick.OnComplete([&] { tweens.RotateLocal(t, glm::quat(1, 0, 0, 0), 0.25f).OnComplete([&] { recovered = true; }); });
  // A tween that ends itself, and kills everything on its target, from its own update.
  Transform& other = world.CreateObject("other").GetTransform();
  Calls self;
  Tween selfKill = tweens.Move(other, {1, 0, 0}, 1.0f);
  self.Watch(selfKill);
  // This replaces the update callback set by Watch, so it has to count for itself. Both kills
  // inside it reach the same tween, yet the kill callback runs once.
  selfKill.OnUpdate([&] {
    ++self.update;
    tweens.KillTweensOf(other);
    selfKill.Kill();
  });
  // Two frames finish the 0.25 s kick, and its completion callback starts the recovery within the
  // second one.
  Frames(2);
  EXPECT_TRUE(tweens.IsTweening(t));
  Frames(1);  // the recovery started in the tween phase of the last frame and waited for this one
  EXPECT_FALSE(recovered);
  Frames(1);
  EXPECT_TRUE(recovered);
  EXPECT_NEAR(std::abs(glm::dot(t.LocalRotation(), glm::quat(1, 0, 0, 0))), 1.0f, 1e-6f);
  EXPECT_EQ(self.update, 1);
  EXPECT_EQ(self.kill, 1);
}

TEST_F(TweenTest, AnOldHandleNeverReachesTheTweenThatReusedItsRecord) {
  Tween first = tweens.MoveX(t, 1.0f, 0.1f);
  Frames(1);
  ASSERT_FALSE(first.IsActive());
  // The first tween is over, so its record is free for this one. A call through the old handle
  // must be recognised as stale and must not touch the new tween.
  Tween second = tweens.MoveX(t, 2.0f, 1.0f);
  bool secondKilled = false;
  second.OnKill([&] { secondKilled = true; });
  first.Kill();
  first.Complete();
  first.SetDelay(9.0f).OnComplete([] { FAIL(); });
  EXPECT_TRUE(second.IsActive());
  EXPECT_FALSE(secondKilled);
  // A default-made handle refers to no tween and can still be asked.
  EXPECT_FALSE(Tween().IsActive());
}

}  // namespace
}  // namespace rs::tween::test
