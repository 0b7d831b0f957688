#pragma once
// The runtime's systems the game runs on, added to a world in the one order the frame needs:
// input first (the UI and the game read it), the UI's layout and pointer delivery, physics,
// tweens, the camera shake, haptics, sound, the debug panel, and rendering last. Every world the
// game runs in has all of them, so game code takes them by reference (World::System) and never
// tests one for null.
#include <memory>

#include "platform/audio/audio_output.h"
#include "platform/core/world.h"
#include "platform/haptics/rumble_device.h"
#include "platform/input/input_source.h"
#include "platform/render/render_backend.h"

namespace game {

struct RuntimeSystemsOptions {
  std::shared_ptr<rs::input::InputSource> input;  // null: no pointer at all (tests drive it)
  std::unique_ptr<rs::RenderBackend> renderer;    // null: headless
  std::unique_ptr<rs::RumbleDevice> rumble;       // null: impacts are counted only
  std::unique_ptr<rs::audio::AudioOutput> audio;  // null: effects are counted only
};

void AddRuntimeSystems(rs::World& world, RuntimeSystemsOptions options = {});
// Stops the run, naming the first missing one, unless the world has every system above: a level
// checks it as it is set up, so a world put together by hand fails there and not mid-fight.
void RequireRuntimeSystems(const rs::World& world);

}  // namespace game
