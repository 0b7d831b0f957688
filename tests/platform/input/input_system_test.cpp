/*
 * Drives InputSystem frame by frame with scripted or bot input and compares what a game would see.
 * A source's events are applied during World::Frame, and Seen then turns the pointer state into a
 * short string, so a whole gesture reads as a list of frames. The rule behind most expectations is
 * that the pointer goes down or up at most once per frame; a further change waits, along with
 * everything queued behind it.
 */
#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/input/bot_input_source.h"
#include "platform/input/input_system.h"
#include "platform/input/scripted_input_source.h"

#include <string>
#include <vector>

namespace rs::input {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The pointer as the game saw it on one frame: "D" down, "H" held, "U" up, "-" nothing.
std::string Seen(const InputSystem& input) {
  std::string s;
  // A press sets down and held on the same frame, giving "DH", while on the release frame held is
  // already false, giving "U" alone.
  if (input.PointerDown()) s += 'D';
  if (input.PointerHeld()) s += 'H';
  if (input.PointerUp()) s += 'U';
  return s.empty() ? "-" : s;
}

struct Rig {
  World world;
  // Bound from world, so it must stay declared after it: members are initialised in declaration
  // order.
  InputSystem& input = world.AddSystem<InputSystem>();
  // Not owned: the input system owns the source, so this pointer must not be used once a test
  // calls SetSource again.
  ScriptedInputSource* script = nullptr;

  Rig() {
    auto source = std::make_unique<ScriptedInputSource>();
    script = source.get();
    input.SetSource(std::move(source));
  }
  // What the game saw on each of the next `frames` frames.
  std::vector<std::string> Run(int frames) {
    std::vector<std::string> seen;
    for (int i = 0; i < frames; ++i) {
      world.Frame(kFrame);
      seen.push_back(Seen(input));
    }
    return seen;
  }
};

using Frames = std::vector<std::string>;

TEST(InputSystem, ScriptedPressAndReleaseArriveOnTheirFramesAndHoldBetween) {
  Rig rig;
  // At 60 frames per second, t = 0.5 is reached on frame 30 and t = 0.6 on frame 36.
  rig.script->Down(0.5, {100, 200}).Move(0.55, {110, 190}).Up(0.6);
  const Frames before = rig.Run(29);
  EXPECT_EQ(before, Frames(29, "-"));
  EXPECT_EQ(rig.Run(1), Frames{"DH"});
  EXPECT_EQ(rig.input.PointerPosition(), glm::vec2(100, 200));
  // Covers frames 31 to 35; the move at t = 0.55 lands on frame 33, so the position has changed by
  // the end of the run while the press stays held.
  EXPECT_EQ(rig.Run(5), Frames(5, "H"));
  EXPECT_EQ(rig.input.PointerPosition(), glm::vec2(110, 190));
  EXPECT_EQ(rig.Run(2), (Frames{"U", "-"}));
  // An up without coordinates releases where the pointer was.
  EXPECT_EQ(rig.input.PointerPosition(), glm::vec2(110, 190));
  EXPECT_EQ(rig.script->Remaining(), 0u);
}

TEST(InputSystem, SeveralChangesInOneFrameAreSpreadOverTheFollowingFrames) {
  struct Case {
    const char* name;
    void (*script)(ScriptedInputSource&);
    Frames expected;  // from the frame at t = 0.5
  };
  // A double tap queues down, up, down, up at one instant and needs four frames, 30 to 33, to play
  // out. In the last case the second down meets a pointer already down, so it neither takes a
  // frame nor raises another press; its up at 0.6 falls after the two frames compared.
  const Case cases[] = {
      {"tap",
       [](ScriptedInputSource& s) {
         s.Tap(0.5, {1, 2});
       },
       {"DH", "U", "-"}},
      {"down and up",
       [](ScriptedInputSource& s) {
         s.Down(0.5, {1, 2}).Up(0.5);
       },
       {"DH", "U", "-"}},
      {"double tap",
       [](ScriptedInputSource& s) {
         s.Tap(0.5, {1, 2}).Tap(0.5, {3, 4});
       },
       {"DH", "U", "DH", "U", "-"}},
      {"release and press again",
       [](ScriptedInputSource& s) {
         s.Down(0.4, {1, 2}).Up(0.5).Down(0.5, {3, 4});
       },
       {"U", "DH", "H"}},
      {"repeated press changes nothing",
       [](ScriptedInputSource& s) {
         s.Down(0.5, {1, 2}).Down(0.5, {3, 4}).Up(0.6);
       },
       {"DH", "H"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    c.script(*rig.script);
    // Stops one frame short of t = 0.5, so the next frame is the first one listed in expected.
    rig.Run(29);
    EXPECT_EQ(rig.Run(static_cast<int>(c.expected.size())), c.expected);
  }
}

TEST(InputSystem, EventsBehindADeferredChangeKeepTheirOrder) {
  Rig rig;
  // Tap is a down and an up. Frame 30 takes the down; the up has to wait, and the move and the key
  // wait behind it although neither conflicts with the press.
  rig.script->Tap(0.5, {10, 10}).Move(0.5, {20, 20}).KeyPress(0.5, Key::Space);
  rig.Run(30);
  EXPECT_TRUE(rig.input.PointerDown());
  EXPECT_FALSE(rig.input.KeyDown(Key::Space));  // behind the up, so it waits with it
  rig.Run(1);
  EXPECT_TRUE(rig.input.PointerUp());
  EXPECT_TRUE(rig.input.KeyDown(Key::Space));
  EXPECT_EQ(rig.input.PointerPosition(), glm::vec2(20, 20));
  rig.Run(1);
  EXPECT_FALSE(rig.input.KeyDown(Key::Space));
}

TEST(InputSystem, ReplacingTheSourceReleasesThePointerAndDropsWaitingEvents) {
  Rig rig;
  rig.script->Tap(0.5, {1, 2});
  rig.Run(30);
  ASSERT_TRUE(rig.input.PointerHeld());
  rig.input.SetSource(std::make_unique<ScriptedInputSource>());
  // Neither frame shows a "U": the hold ends without a release being reported, and the tap's
  // waiting up is gone with the old source.
  EXPECT_EQ(rig.Run(2), (Frames{"-", "-"}));
}

TEST(BotInputSource, TurnsTheBotsPointerIntoPressesAndReleases) {
  World world;
  auto& input = world.AddSystem<InputSystem>();
  const std::vector<bool> held = {false, true, true, false, true, false};
  size_t frame = 0;
  input.SetMultiTouch(true);
  // The callback reports only whether the pointer is held; presses and releases come from
  // comparing successive frames. It reads frame by reference, so each World::Frame call sees the
  // index the loop has reached. The third BotPointer field shows up as the Space key.
  input.SetSource(std::make_unique<BotInputSource>([&](const PollContext& context) {
    EXPECT_EQ(context.screen.width, 1080);
    EXPECT_TRUE(context.multiTouch);
    const bool h = held[frame];
    return BotPointer{h, {static_cast<float>(frame), 5.0f}, frame == 2};
  }));
  Frames seen;
  for (; frame < held.size(); ++frame) {
    world.Frame(kFrame);
    seen.push_back(Seen(input));
    EXPECT_EQ(input.KeyDown(Key::Space), frame == 2);
    EXPECT_EQ(input.PointerPosition().x, static_cast<float>(frame));
  }
  EXPECT_EQ(seen, (Frames{"-", "DH", "H", "U", "DH", "U"}));
}

TEST(InputSystem, PausingReleasesAHeldPointerOnceAndTheFingerStillDownCountsForNothing) {
  Rig rig;
  rig.script->Down(0.0, {10.0f, 20.0f}).Up(0.2, {10.0f, 20.0f});
  EXPECT_EQ(rig.Run(2), (Frames{"DH", "H"}));
  rig.world.SetPaused(true);
  EXPECT_EQ(rig.Run(2), (Frames{"U", "-"}));
  EXPECT_EQ(rig.input.PointerPosition(), glm::vec2(10.0f, 20.0f)) << "released where it was";
  rig.world.SetPaused(false);
  // These are frames 5 to 16, and the scripted up at t = 0.2 falls on frame 12, inside them. The
  // finger still down must not start a new press on resuming, nor its up give a second release.
  EXPECT_EQ(rig.Run(12), Frames(12, "-")) << "the real release later changes nothing";

  // Scripted taps keep their times through a pause, so one can end it.
  rig.world.SetPaused(true);
  // The script runs on wall time, which goes on during a pause. A delay of 0.1 s is about six
  // frames, so eight leave a margin, and the check looks for the press anywhere among them.
  const double at = rig.world.GetClock().WallTime() + 0.1;
  rig.script->Tap(at, {5.0f, 5.0f});
  Frames seen = rig.Run(8);
  EXPECT_NE(std::find(seen.begin(), seen.end(), "DH"), seen.end());
}

}  // namespace
}  // namespace rs::input
