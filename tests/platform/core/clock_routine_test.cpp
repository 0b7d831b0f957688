// Clocks, physics steps and routines, stepped with a fixed frame time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/world.h"
#include "recorder.h"

namespace rs {
namespace {

using test::kFrame;

// Makes the number of physics steps visible to a test by counting FixedUpdate calls.
class StepCounter : public Component {
 public:
  int steps = 0;

 protected:
  void FixedUpdate() override { ++steps; }
};

struct PhysicsCase {
  const char* name;
  float timeScale;
  float step;
  // The time scale divided by the step: 0.2 / 0.004 is 50, while 0.2 / 0.02 is only 10.
  int stepsPerRealSecond;
};

class PhysicsStepsPerSecond : public ::testing::TestWithParam<PhysicsCase> {};

TEST_P(PhysicsStepsPerSecond, TheStepsOwedByTheGameClockRunEachFrame) {
  World world;
  auto& counter = world.CreateObject("Counter").AddComponent<StepCounter>();
  world.GetClock().SetTimeScale(GetParam().timeScale);
  world.GetClock().SetPhysicsStep(GetParam().step);
  for (int i = 0; i < 60; ++i) world.Frame(kFrame);
  // One step of slack, because the summed frame times may fall just short of or just past a step
  // boundary.
  EXPECT_NEAR(counter.steps, GetParam().stepsPerRealSecond, 1);
}

// The last argument names each instance after its case, so the names must be unique and hold only
// letters, digits and underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Scales, PhysicsStepsPerSecond,
                         ::testing::Values(PhysicsCase{"FullSpeed", 1.0f, 0.02f, 50},
                                           PhysicsCase{"FifthSpeedWithFifthSteps", 0.2f, 0.004f, 50},
                                           PhysicsCase{"FifthSpeedWithFullSteps", 0.2f, 0.02f, 10},
                                           PhysicsCase{"Frozen", 0.0f, 0.02f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A slow motion under a freeze, or a freeze under a slow motion: however the two wishes end,
// the clock is back exactly as it was before the first, the physics step of its own included.
TEST(Clock, TwoSpeedLayersReleasedInEitherOrderLeaveTheClockAsItWas) {
  constexpr int kLow = 0, kHigh = 2;
  // Used for both holding and releasing, which gives all four combinations.
  const std::vector<int> orders[] = {{kLow, kHigh}, {kHigh, kLow}};
  for (const std::vector<int>& releases : orders) {
    for (const std::vector<int>& holds : orders) {
      SCOPED_TRACE("held " + std::to_string(holds[0]) + " first, released " + std::to_string(releases[0]) + " first");
      Clock clock;
      clock.SetPhysicsStep(0.01f);  // not the default, so a step taken from a layer shows
      // The low layer asks for 0.2 speed with 0.004 steps, the high one for a freeze with 0.02
      // steps.
      for (int layer : holds) clock.HoldSpeed(layer, layer == kLow ? 0.2f : 0.0f, layer == kLow ? 0.004f : 0.02f);
      // This must hold for both hold orders: the layer number decides, not which hold came last.
      EXPECT_FLOAT_EQ(clock.TimeScale(), 0.0f) << "the higher layer wins";
      EXPECT_FLOAT_EQ(clock.PhysicsStep(), 0.02f);
      clock.ReleaseSpeed(releases[0]);
      // With the high layer gone the low one's 0.2 shows through; with the low one gone the freeze
      // stays.
      EXPECT_FLOAT_EQ(clock.TimeScale(), releases[0] == kHigh ? 0.2f : 0.0f) << "the other still holds";
      clock.ReleaseSpeed(releases[1]);
      EXPECT_FLOAT_EQ(clock.TimeScale(), 1.0f);
      EXPECT_FLOAT_EQ(clock.PhysicsStep(), 0.01f);
    }
  }
}

// One frame of five seconds: the real delta keeps all of it, while game time moves on by
// MaxFrameTime, so a long stall cannot owe an unbounded run of physics steps.
TEST(Clock, AHitchAdvancesTheGameByTheCapOnlyWhileRealTimeStaysTrue) {
  World world;
  world.Frame(5.0f);
  EXPECT_FLOAT_EQ(world.GetClock().RealDeltaTime(), 5.0f);
  EXPECT_NEAR(world.GetClock().GameTime(), world.GetClock().MaxFrameTime(), 1e-6);
}

TEST(Clock, GameTimeFollowsTheScaleAndRealTimeDoesNot) {
  World world;
  world.GetClock().SetTimeScale(0.1f);
  for (int i = 0; i < 60; ++i) world.Frame(kFrame);
  EXPECT_NEAR(world.GetClock().RealTime(), 1.0, 1e-4);
  EXPECT_NEAR(world.GetClock().GameTime(), 0.1, 1e-4);
}

// Remembers each pause change it hears of.
class PauseListener : public WorldSystem {
 public:
  // One letter for each call, so a repeated notice would show as a repeated letter.
  std::string heard;
  void PauseChanged(World&, bool paused) override { heard += paused ? 'P' : 'R'; }
};

// 30 frames run, 60 pass while paused and 30 more run. Wall time counts the paused frames, so it
// reads 1.5 s after the first 90, while real and game time stay at 0.5 s.
TEST(Clock, APauseStopsBothClocksAndThePhysicsStepsAndSystemsHearOfEachChangeOnce) {
  World world;
  auto& listener = world.AddSystem<PauseListener>();
  auto& counter = world.CreateObject("Counter").AddComponent<StepCounter>();
  for (int i = 0; i < 30; ++i) world.Frame(kFrame);
  const int steps = counter.steps;
  world.SetPaused(true);
  // The world is already paused, so this call must not notify the systems; the expected "PR" has a
  // single P.
  world.SetPaused(true);
  for (int i = 0; i < 60; ++i) world.Frame(kFrame);
  EXPECT_NEAR(world.GetClock().RealTime(), 0.5, 1e-4);
  EXPECT_NEAR(world.GetClock().GameTime(), 0.5, 1e-4);
  EXPECT_NEAR(world.GetClock().WallTime(), 1.5, 1e-4);
  EXPECT_EQ(counter.steps, steps);
  world.SetPaused(false);
  for (int i = 0; i < 30; ++i) world.Frame(kFrame);
  EXPECT_NEAR(world.GetClock().GameTime(), 1.0, 1e-4);
  // Both running stretches together make one game second, and the pause leaves no backlog of steps
  // behind.
  EXPECT_NEAR(counter.steps, 50, 1);
  EXPECT_EQ(listener.heard, "PR");
}

// Runs one routine and records the frame on which each of its steps happened.
class Scripted : public Component {
 public:
  // Entries read "what@frame", for example "child@2"; FrameOf takes them apart again.
  std::vector<std::string> log;
  bool ready = false;

  // The second wait starts only when the first has ended, so a test measures it from the "game"
  // entry.
  Routine Waits(float gameSeconds, float realSeconds) {
    co_await WaitSeconds(gameSeconds);
    Note("game");
    co_await WaitRealSeconds(realSeconds);
    Note("real");
  }
  Routine Child() {
    co_await NextFrame();
    Note("child");
  }
  // Passes through a nested routine, a condition and the end of the frame in turn, noting each
  // resumption. The condition reads ready through this, so the component must outlive the wait.
  Routine Parent() {
    Note("parent-start");
    co_await Child();
    Note("parent-end");
    co_await WaitUntil([this] { return ready; });
    Note("ready");
    co_await EndOfFrame();
    Note("end-of-frame");
  }
  // Has no end of its own: it ticks once a frame until something stops it, which makes a missed
  // stop visible in the log.
  Routine Forever() {
    for (;;) {
      co_await NextFrame();
      Note("tick");
    }
  }

 protected:
  // Marks where LateUpdate falls in the frame, so the log shows which routine steps come before
  // and after it.
  void LateUpdate() override { Note("late"); }

 private:
  void Note(const char* what) {
    log.push_back(std::string(what) + "@" + std::to_string(GetWorld().GetClock().FrameCount()));
  }
};

// Gives the frame of the first matching entry, or -1 if there is none. Including the "@" in the
// match keeps a name from matching a longer one that starts with it; "parent-end@2" gives 2.
int FrameOf(const std::vector<std::string>& log, const std::string& what) {
  for (const auto& line : log)
    if (line.rfind(what + "@", 0) == 0) return std::stoi(line.substr(what.size() + 1));
  return -1;
}

TEST(Routines, GameTimeWaitsStretchWithTheTimeScaleAndRealTimeWaitsDoNot) {
  World world;
  world.GetClock().SetTimeScale(0.5f);
  auto& s = world.CreateObject("S").AddComponent<Scripted>();
  world.Frame(kFrame);
  const int start = static_cast<int>(world.GetClock().FrameCount());
  s.StartRoutine(s.Waits(0.5f, 0.5f));
  for (int i = 0; i < 200; ++i) world.Frame(kFrame);
  // 0.5 s of game time at half speed is one real second; then half a real second.
  EXPECT_NEAR(FrameOf(s.log, "game") - start, 60, 1);
  EXPECT_NEAR(FrameOf(s.log, "real") - FrameOf(s.log, "game"), 30, 1);
}

TEST(Routines, ChildRoutinesConditionsAndEndOfFrameResumeInOrder) {
  World world;
  auto& s = world.CreateObject("S").AddComponent<Scripted>();
  // Brings the frame count to 1, the number the first entries below carry.
  world.Frame(kFrame);
  s.StartRoutine(s.Parent());
  EXPECT_EQ(FrameOf(s.log, "parent-start"), 1);  // runs at once up to its first wait
  world.Frame(kFrame);
  EXPECT_EQ(FrameOf(s.log, "child"), 2);
  // The parent goes on in the very frame its child finishes, without losing one in between.
  EXPECT_EQ(FrameOf(s.log, "parent-end"), 2);
  world.Frame(kFrame);
  // ready was still false in frame 3, so the parent is left waiting.
  EXPECT_EQ(FrameOf(s.log, "ready"), -1);
  s.ready = true;
  // Drops the entries of earlier frames, so the comparison below sees frame 4 alone.
  s.log.clear();
  world.Frame(kFrame);
  // The condition is seen in this frame's routine phase, end of frame comes after LateUpdate.
  EXPECT_EQ(s.log, (std::vector<std::string>{"ready@4", "late@4", "end-of-frame@4"}));
}

TEST(Routines, StopOneStopAllAndDeactivationEndThem) {
  World world;
  auto& object = world.CreateObject("S");
  auto& s = object.AddComponent<Scripted>();
  world.Frame(kFrame);
  RoutineHandle a = s.StartRoutine(s.Forever());
  world.Frame(kFrame);
  s.StopRoutine(a);
  // Forever ticked in the frame before the stop; without clearing, that old entry would be found
  // below.
  s.log.clear();
  world.Frame(kFrame);
  EXPECT_EQ(FrameOf(s.log, "tick"), -1);

  s.StartRoutine(s.Forever());
  s.StartRoutine(s.Forever());
  // Neither handle was kept, so both copies have to end through the component.
  s.StopAllRoutines();
  world.Frame(kFrame);
  EXPECT_EQ(FrameOf(s.log, "tick"), -1);

  s.StartRoutine(s.Forever());
  // Off and on again with no frame between: the routines must end at the deactivation itself,
  // since by the next frame the object is active again.
  object.SetActive(false);
  object.SetActive(true);
  s.log.clear();
  world.Frame(kFrame);
  EXPECT_EQ(FrameOf(s.log, "tick"), -1);  // a deactivated object's routines do not come back
}

TEST(Routines, DestroyingTheOwnerEndsItsRoutines) {
  World world;
  auto& object = world.CreateObject("S");
  auto& s = object.AddComponent<Scripted>();
  world.Frame(kFrame);
  s.StartRoutine(s.Forever());
  world.Destroy(object);
  world.Frame(kFrame);
  world.Frame(kFrame);
  // Asks the world's routine count rather than s.log, because the component is destroyed along
  // with its object.
  EXPECT_EQ(world.Routines().RunningCount(), 0u);
}

}  // namespace
}  // namespace rs
