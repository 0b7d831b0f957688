/*
 * Takes a world with a scripted pointer through one pause that begins while a HUD button is held.
 * Pausing lets go of the button, stops the real and game clocks and shows the card; a tap on the
 * card then resumes the world. The wall clock keeps running throughout, so the inputs made during
 * the pause are timed by it.
 */
#include "game/hud/panels/pause_card.h"

#include <gtest/gtest.h>

#include "game/composition/runtime_systems.h"
#include "game/widgets/hud_widgets.h"
#include "platform/input/scripted_input_source.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A held HUD button, a pause while it is held, and a tap on the card.
TEST(PauseCard, APauseReleasesTheHeldButtonStopsTheClocksShowsTheCardAndATapResumes) {
  rs::World world;
  // The reference is taken before the pointer is moved into the world's systems, so the test can
  // go on feeding input to a source it no longer owns.
  auto script = std::make_unique<rs::input::ScriptedInputSource>();
  rs::input::ScriptedInputSource& input = *script;
  AddRuntimeSystems(world, {std::move(script), nullptr, nullptr, nullptr});
  PauseCard& pause = BuildPauseCard(world);
  rs::SceneObject& canvas = world.CreateObject("Hud");
  canvas.AddComponent<rs::ui::Canvas>();
  rs::ui::Image& face = hud::MakeImage(world, canvas.GetTransform(), "Slot", hud::Fill(), "", hud::palette::kWhite);
  auto& slot = face.Object().AddComponent<rs::ui::Button>();
  int clicks = 0;
  slot.onClick.Subscribe(&slot, &slot, [&clicks] { ++clicks; });

  input.Down(0.0, {300.0f, 300.0f});
  for (int i = 0; i < 10; ++i) world.Frame(kFrame);
  ASSERT_TRUE(slot.IsPressed());
  const double real = world.GetClock().RealTime();
  const double game = world.GetClock().GameTime();

  world.SetPaused(true);
  for (int i = 0; i < 30; ++i) world.Frame(kFrame);
  EXPECT_FALSE(slot.IsPressed()) << "the hold was released";
  EXPECT_EQ(clicks, 1) << "released over the button, as a lifted finger would";
  EXPECT_TRUE(pause.card->ActiveInHierarchy());
  EXPECT_DOUBLE_EQ(world.GetClock().RealTime(), real);
  EXPECT_DOUBLE_EQ(world.GetClock().GameTime(), game);

  input.Up(world.GetClock().WallTime() + 0.05);  // the real finger lifts: nothing more
  input.Tap(world.GetClock().WallTime() + 0.2, {500.0f, 900.0f});
  // The limit of 60 frames, one second, lets a card that never resumes fail the assert below
  // instead of hanging the test.
  int frames = 0;
  while (world.Paused() && frames++ < 60) world.Frame(kFrame);
  ASSERT_FALSE(world.Paused()) << "the tap on the card never resumed the game";
  // The card is hidden and RealTime moves on only once a frame has run after the resume.
  world.Frame(kFrame);
  EXPECT_FALSE(pause.card->ActiveInHierarchy());
  EXPECT_EQ(clicks, 1) << "the resuming tap was the card's";
  EXPECT_GT(world.GetClock().RealTime(), real);
}

}  // namespace
}  // namespace game
