#include <SDL2/SDL.h>

#include "app/render_options.h"
#include "app/run.h"
#include "game/composition/runtime_systems.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/sdl_audio_output.h"
#include "platform/debug/imgui_overlay.h"
#include "platform/haptics/open_rumble.h"
#include "platform/input/scripted_input_source.h"
#include "platform/input/sdl_input_source.h"
#include "platform/log/log.h"
#include "platform/render/gl_backend.h"
#include "platform/render/render_system.h"
#include "platform/ui/font.h"
#include "platform/ui/ui_system.h"
#include "platform/window/frame_loop.h"
#include "platform/window/window.h"

namespace app {

namespace {

// Everything a windowed run holds, on the heap: in the browser it lives on after RunWindow
// returns, for as long as the browser calls frames.
struct WindowRun {
  Options options;
  ShouldStop stop;
  RunSummary run;
  // The window outlives the world: its listeners point into the world's systems.
  std::unique_ptr<rs::Window> window;
  std::unique_ptr<rs::World> world;
  std::unique_ptr<rs::debug::ImGuiOverlay> overlay;
  bool screenshotAsked = false;
#ifdef __EMSCRIPTEN__
  bool sideways = false;  // the screen was wider than tall last frame
#endif
  int64_t screenshotFrame = -1;
  uint64_t last = 0;

  // One frame; false once the run is over.
  bool Frame() {
    if (window->ShouldClose() || LimitReached(options, run) || (stop && stop())) return false;
    window->PumpEvents(world->GetScreen());
    const uint64_t now = SDL_GetPerformanceCounter();
#ifdef __EMSCRIPTEN__
    // A phone turned sideways: the page shows a card asking to turn it back, and the game waits.
    const bool wide = world->GetScreen().width > world->GetScreen().height;
    if (wide && !sideways) {
      rs::log::Info("The screen is wider than tall: the game waits for the phone to be upright");
      world->SetPaused(true);
    }
    sideways = wide;
#endif
    if (window->DeviceLost()) {
      // Nothing can be drawn: the game waits, paused and silent, for the context to come back.
      world->SetPaused(true);
      last = now;
      return true;
    }
    const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
    world->Frame(static_cast<float>(static_cast<double>(now - last) / ticks));
    last = now;
    window->Present(world->GetClock().TargetFrameRate());
    ++run.frames;
    run.realSeconds = world->GetClock().RealTime();
    run.gameSeconds = world->GetClock().GameTime();
    run.wallSeconds = run.realSeconds;  // a window runs on the real clock

    if (!options.screenshotFile.empty()) {
      if (!screenshotAsked && run.realSeconds >= options.screenshotAt) {
        // Written at the end of the next frame.
        world->System<rs::RenderSystem>().CaptureScreenshot(options.screenshotFile);
        screenshotAsked = true;
        screenshotFrame = run.frames + 1;
      } else if (screenshotAsked && run.frames >= screenshotFrame) {
        return false;  // the picture is what the run was for
      }
    }
    return true;
  }
};

// A replay file takes the place of the mouse and touch, so a window shows a scripted run;
// otherwise `sdlInput` is the SDL source the window's events go to, while the game still reads
// it: a bot takes its place with a source of its own, and the old one is gone.
std::shared_ptr<rs::input::InputSource> MakeInput(const Options& options,
                                                  std::weak_ptr<rs::input::SdlInputSource>& sdlInput) {
  if (!options.inputFile.empty()) return rs::input::ScriptedInputSource::FromFile(options.inputFile);
  auto sdl = std::make_shared<rs::input::SdlInputSource>();
  sdlInput = sdl;
  return sdl;
}

// A window without its font would show a game with no words on it: stop with the reason.
bool HasFonts(rs::World& world) {
  const rs::ui::FontLibrary& fonts = world.System<rs::ui::UiSystem>().Fonts();
  if (fonts.Get(rs::ui::FontStyle::Regular) && fonts.Get(rs::ui::FontStyle::Bold)) return true;
  rs::log::Error("Cannot show the game without its font: install fonts-dejavu-core (scripts/install-deps.sh does)");
  return false;
}

// The debug overlay, the window's events (to the overlay, the input, the pause on losing the
// player) and the debug panel's render options.
void AddOverlayAndEvents(WindowRun& session, std::weak_ptr<rs::input::SdlInputSource> sdlInput) {
  rs::World& world = *session.world;
  rs::Window* window = session.window.get();
  rs::RenderSystem& render = world.System<rs::RenderSystem>();
  rs::debug::DebugPanel& panel = world.System<rs::debug::DebugPanel>();
  session.overlay = rs::debug::ImGuiOverlay::Create(window->NativeWindow(), window->GlContext(), panel);
  rs::debug::ImGuiOverlay* overlay = session.overlay.get();
  rs::World* played = &world;  // on the heap: in a browser the loop outlives this call
  window->AddEventListener([window, overlay, sdlInput, played](const SDL_Event& event) {
    // A game the player has turned away from stops and waits for them. In a browser a hidden tab
    // arrives as the window hidden, read on the first frame after the page shows it again.
    if (event.type == SDL_WINDOWEVENT &&
        (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_MINIMIZED ||
         event.window.event == SDL_WINDOWEVENT_HIDDEN))
      played->SetPaused(true);
    // The GPU's objects are gone: everything is made again from what the game holds, and the
    // game waits under its pause card for a tap, since the player saw nothing for a while.
    if (event.type == SDL_RENDER_DEVICE_RESET) {
      played->SetPaused(true);
      if (overlay) overlay->RebuildDevice();
      if (!played->System<rs::RenderSystem>().Backend().RebuildDevice()) window->RequestClose();
    }
    if (overlay) overlay->Handle(event);
    if (std::shared_ptr<rs::input::SdlInputSource> sdl = sdlInput.lock();
        sdl && (!overlay || !overlay->Captures(event)))
      sdl->Handle(event);
  });
  if (overlay) render.SetOverlayHook([overlay] { overlay->Draw(); });
  AddRenderOptions(panel, render);
}

}  // namespace

void RunWindow(const Options& options, const Compose& compose, const ShouldStop& stop, const Finished& finished) {
  auto session = std::make_shared<WindowRun>();
  session->options = options;
  session->stop = stop;
  RunSummary& run = session->run;
  rs::WindowOptions windowOptions;
  if (options.screenWidth > 0) {
    windowOptions.width = options.screenWidth;
    windowOptions.height = options.screenHeight;
  }
  session->window = rs::Window::Open(windowOptions);
  rs::Window* window = session->window.get();
  std::unique_ptr<rs::GlBackend> renderer = window ? rs::GlBackend::Create() : nullptr;
  if (!window || !renderer) {
    run.failed = true;
    finished(run);
    return;
  }

  // A browser's page stretches the canvas itself: a reduced frame is drawn into a smaller one.
  renderer->SetFramebufferSizer([window](int width, int height) { return window->SizeFramebuffer(width, height); });

  std::weak_ptr<rs::input::SdlInputSource> sdlInput;
  std::shared_ptr<rs::input::InputSource> input = MakeInput(options, sdlInput);
  session->world = std::make_unique<rs::World>();
  rs::World& world = *session->world;
  window->PumpEvents(world.GetScreen());
  game::AddRuntimeSystems(world, {std::move(input), std::move(renderer), rs::OpenRumbleDevice(),
                                  rs::audio::SdlAudioOutput::Open(rs::audio::AudioSystem::kSampleRate)});

  if (!HasFonts(world)) {
    run.failed = true;
    finished(run);
    return;
  }

  AddOverlayAndEvents(*session, sdlInput);
  if (options.renderScalePercent)
    world.System<rs::RenderSystem>().Scale().SetFixed(static_cast<float>(*options.renderScalePercent) / 100.0f);

  if (compose) compose(world);

  session->last = SDL_GetPerformanceCounter();
  rs::RunFrames([session] { return session->Frame(); }, [session, finished] { finished(session->run); });
}

}  // namespace app
