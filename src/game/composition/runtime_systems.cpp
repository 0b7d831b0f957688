/*
 * Fills a world with the platform systems and lets a level check that they are all there. The
 * options decide what is real and what is absent, so a run with a window and a headless one share
 * the same set. A system added to one function belongs in the other as well.
 */
#include "game/composition/runtime_systems.h"

#include "platform/audio/audio_system.h"
#include "platform/debug/debug_panel.h"
#include "platform/haptics/haptics.h"
#include "platform/input/input_system.h"
#include "platform/physics/physics_system.h"
#include "platform/render/render_system.h"
#include "platform/render/virtual_camera_system.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/ui_system.h"

namespace game {

void AddRuntimeSystems(rs::World& world, RuntimeSystemsOptions options) {
  // A null source is not passed on; the input system is default-constructed instead.
  if (options.input) {
    world.AddSystem<rs::input::InputSystem>(std::move(options.input));
  } else {
    world.AddSystem<rs::input::InputSystem>();
  }
  rs::ui::UiSystem& ui = world.AddSystem<rs::ui::UiSystem>(world);
  world.AddSystem<rs::physics::PhysicsSystem>();
  world.AddSystem<rs::tween::TweenSystem>();
  world.AddSystem<rs::VirtualCameraSystem>(world);
  world.AddSystem<rs::Haptics>(std::move(options.rumble));
  world.AddSystem<rs::audio::AudioSystem>(std::move(options.audio));
  world.AddSystem<rs::debug::DebugPanel>();
  // Has to be read before the next line moves the renderer out: a moved-from unique_ptr is null,
  // and every run would then count as headless.
  const bool draws = options.renderer != nullptr;
  auto& render = world.AddSystem<rs::RenderSystem>(std::move(options.renderer));
  // Headless, nothing would draw the UI's vertices or the cameras' passes, so none are built.
  if (draws) render.SetUiSource([&ui](float pixelScale) { return &ui.DrawListForFrame(pixelScale); });
  render.SetPreparesPasses(draws);
}

void RequireRuntimeSystems(const rs::World& world) {
  world.RequireSystems<rs::input::InputSystem, rs::ui::UiSystem, rs::physics::PhysicsSystem, rs::tween::TweenSystem,
                       rs::VirtualCameraSystem, rs::Haptics, rs::audio::AudioSystem, rs::debug::DebugPanel,
                       rs::RenderSystem>();
}

}  // namespace game
