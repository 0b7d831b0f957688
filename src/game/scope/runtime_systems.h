#pragma once
// The runtime's systems the game runs on, added to a world in the one order the frame needs:
// input first (the UI and the game read it), the UI's layout and pointer delivery, physics,
// tweens, the camera shake, haptics, sound, the debug panel, and rendering last.
#include <memory>

#include "platform/audio/audio_output.h"
#include "platform/core/world.h"
#include "platform/haptics/rumble_device.h"
#include "platform/input/input_source.h"
#include "platform/render/render_backend.h"

namespace game {

struct RuntimeSystemsOptions {
  std::unique_ptr<rs::input::InputSource> input;  // null: no pointer at all (tests drive it)
  std::unique_ptr<rs::RenderBackend> renderer;    // null: headless
  std::unique_ptr<rs::RumbleDevice> rumble;       // null: impacts are counted only
  std::unique_ptr<rs::audio::AudioOutput> audio;  // null: effects are counted only
};

void AddRuntimeSystems(rs::World& world, RuntimeSystemsOptions options = {});

}  // namespace game
