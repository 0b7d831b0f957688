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
#include "platform/ui/icon_atlas.h"
#include "platform/ui/ui_system.h"
#include "platform/window/frame_loop.h"
#include "platform/window/window.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// The page keeps its loading card up until the game's first frame is drawn.
EM_JS(void, railshot_started, (), {
  if (Module.railshotStarted) Module.railshotStarted();
});
#endif

namespace app {

namespace {

// The longest a step of the start spends painting icons: in a browser, a task this short leaves
// the page free to answer the player (a slow phone's four times as long is still under 50 ms).
constexpr uint64_t kStartStepMilliseconds = 8;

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
std::unique_ptr<rs::debug::ImGuiOverlay> AddOverlayAndEvents(rs::Window* window, rs::World& world,
                                                             std::weak_ptr<rs::input::SdlInputSource> sdlInput) {
  rs::RenderSystem& render = world.System<rs::RenderSystem>();
  rs::debug::DebugPanel& panel = world.System<rs::debug::DebugPanel>();
  std::unique_ptr<rs::debug::ImGuiOverlay> made =
      rs::debug::ImGuiOverlay::Create(window->NativeWindow(), window->GlContext(), panel);
  rs::debug::ImGuiOverlay* overlay = made.get();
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
  return made;
}

// Everything a windowed run holds, on the heap: in the browser it lives on after RunWindow
// returns, for as long as the browser calls frames.
struct WindowRun {
  Options options;
  Compose compose;
  ShouldStop stop;
  RunSummary run;
  int startStep = 0;   // the next step of the start, until Started()
  bool shown = false;  // a frame of the game has been drawn
  // The window outlives the world: its listeners point into the world's systems.
  std::unique_ptr<rs::Window> window;
  std::unique_ptr<rs::World> world;
  std::unique_ptr<rs::debug::ImGuiOverlay> overlay;
  // Made by the start's steps before the world takes them.
  std::unique_ptr<rs::GlBackend> renderer;
  std::unique_ptr<rs::audio::AudioOutput> audioOutput;
  std::weak_ptr<rs::input::SdlInputSource> sdlInput;
  bool screenshotAsked = false;
#ifdef __EMSCRIPTEN__
  bool sideways = false;  // the screen was wider than tall last frame
#endif
  int64_t screenshotFrame = -1;
  uint64_t last = 0;

  // One step of the start or one frame of the game; false once the run is over.
  bool Step() {
    if (!Started()) return Start();
    const bool more = Frame();
#ifdef __EMSCRIPTEN__
    if (run.frames > 0 && !shown) railshot_started();
#endif
    shown = run.frames > 0;
    return more;
  }

  bool Started() const { return startStep < 0; }

  // The start in steps, one a frame: a browser runs each frame as a task of its own, and none
  // of them holds the page for long (opening the GL context, compiling the shaders, opening the
  // sound, reading the content, painting the icons). False when the game cannot start.
  bool Start() {
    switch (startStep++) {
      case 0:
#ifdef __EMSCRIPTEN__
        // The steps follow each other as soon as the page has had its turn, not one a display
        // frame; the game's frames go back to the display's rate (StartGame).
        emscripten_set_main_loop_timing(EM_TIMING_SETIMMEDIATE, 0);
#endif
        return OpenWindow();
      case 1:
        return MakeRenderer();
      case 2:
        audioOutput = rs::audio::SdlAudioOutput::Open(rs::audio::AudioSystem::kSampleRate);
        return true;
      case 3:
        AddSystems();
        return true;
      case 4:
        // Reading the fonts and drawing their glyphs, a step of its own.
        if (!HasFonts(*world)) return Fail();
        overlay = AddOverlayAndEvents(window.get(), *world, sdlInput);
        if (options.renderScalePercent)
          world->System<rs::RenderSystem>().Scale().SetFixed(static_cast<float>(*options.renderScalePercent) / 100.0f);
        return true;
      case 5:
        if (compose) compose(*world);
        return true;
      default:
        // The icons a few at a time, as many as fit in a short step.
        if (PaintIcons())
          --startStep;
        else
          StartGame();
        return true;
    }
  }

  bool OpenWindow() {
    rs::WindowOptions windowOptions;
    if (options.screenWidth > 0) {
      windowOptions.width = options.screenWidth;
      windowOptions.height = options.screenHeight;
    }
    window = rs::Window::Open(windowOptions);
    return window != nullptr || Fail();
  }

  bool MakeRenderer() {
    renderer = rs::GlBackend::Create();
    if (!renderer) return Fail();
    // A browser's page stretches the canvas itself: a reduced frame is drawn into a smaller one.
    rs::Window* shown = window.get();
    renderer->SetFramebufferSizer([shown](int width, int height) { return shown->SizeFramebuffer(width, height); });
    return true;
  }

  void AddSystems() {
    std::shared_ptr<rs::input::InputSource> input = MakeInput(options, sdlInput);
    world = std::make_unique<rs::World>();
    window->PumpEvents(world->GetScreen());
    game::AddRuntimeSystems(*world,
                            {std::move(input), std::move(renderer), rs::OpenRumbleDevice(), std::move(audioOutput)});
  }

  // True while icons are left to paint once this step's time is up.
  static bool PaintIcons() {
    const uint64_t start = SDL_GetPerformanceCounter();
    const uint64_t budget = SDL_GetPerformanceFrequency() * kStartStepMilliseconds / 1000;
    const rs::ui::IconAtlas& atlas = rs::ui::IconAtlas::Shared();
    while (atlas.PaintAhead())
      if (SDL_GetPerformanceCounter() - start >= budget) return true;
    return false;
  }

  void StartGame() {
#ifdef __EMSCRIPTEN__
    emscripten_set_main_loop_timing(EM_TIMING_RAF, 1);
#endif
    startStep = -1;
    last = SDL_GetPerformanceCounter();
  }

  bool Fail() {
    run.failed = true;
    return false;
  }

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

}  // namespace

void RunWindow(const Options& options, const Compose& compose, const ShouldStop& stop, const Finished& finished) {
  auto session = std::make_shared<WindowRun>();
  session->options = options;
  session->compose = compose;
  session->stop = stop;
  rs::RunFrames([session] { return session->Step(); }, [session, finished] { finished(session->run); });
}

}  // namespace app
