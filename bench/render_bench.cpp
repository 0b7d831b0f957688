// One frame of a crowded fight drawn by the OpenGL backend in a real window (a private Xvfb
// when no display is set, so the driver is whatever software GL the machine has): 50 enemies,
// 100 destructible boxes and 100 explosive barrels in the first level's street, its buildings
// dressed with their windows, ledges, kerbs, lamps, crates and barriers, and 300 particles. One
// benchmark draws the frame alone (passes, GL calls, the swap that waits for the pixels); the
// other runs the whole frame, simulation and animation included. Times are wall-clock: a
// software driver rasterises on threads of its own.
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "game/composition/environment_dressing.h"
#include "game/composition/level_environment.h"
#include "game/composition/runtime_systems.h"
#include "game/content/reading/content_path.h"
#include "game/flow/levels/level_file.h"
#include "game/world/props/prop_templates.h"
#include "game/world/target/target_templates.h"
#include "platform/core/world.h"
#include "platform/random/random.h"
#include "platform/render/camera.h"
#include "platform/render/gl_backend.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_system.h"
#include "platform/window/test_display.h"
#include "platform/window/window.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kEnemies = 50;
constexpr int kProps = 200;
constexpr int kEffects = 10;
constexpr int kParticlesPerEffect = 30;

void AddCamera(rs::World& world) {
  rs::SceneObject& eye = world.CreateObject("Camera");
  eye.GetTransform().SetPosition({0, 5, 4});
  eye.GetTransform().LookAt({0, 0, -18});
  eye.AddComponent<rs::Camera>();
}

// The first level's street. Its own shapes in the middle of the street are left out, so the
// crowd and the props below do not start inside them.
void AddStreet(rs::World& world) {
  std::optional<game::LevelDescription> level =
      game::LoadLevelFile(game::LevelFilePath(game::ContentPath(""), "Level_01"));
  if (!level) return;
  std::erase_if(level->environment.shapes, [](const game::ShapeDescription& s) {
    return std::abs(s.position.x) < 7.5f && s.position.z < 0.0f && s.position.z > -40.0f;
  });
  const game::EnvironmentLook look = game::LoadEnvironmentLook(level->environment.theme);
  game::BuildLevelEnvironment(world, level->environment, nullptr, look);
  game::BuildEnvironmentDressing(world, *level, nullptr, look);
}

// Ten columns by five rows in front of the camera, facing it.
void AddEnemies(rs::World& world) {
  const glm::quat facing = glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0));
  for (int i = 0; i < kEnemies; ++i) {
    rs::SceneObject* enemy = world.Spawn("Enemy");
    enemy->GetTransform().SetPositionAndRotation({-4.5f + (i % 10) * 1.0f, 0, -6.0f - (i / 10) * 2.5f}, facing);
  }
}

// Boxes and barrels in turn, a grid behind the enemies.
void AddProps(rs::World& world) {
  for (int i = 0; i < kProps; ++i) {
    rs::SceneObject* prop = world.Spawn(i % 2 ? "ExplosiveBarrel" : "DestructibleBox");
    prop->GetTransform().SetPosition({-6.75f + (i % 10) * 1.5f, 0, -20.0f - (i / 10) * 1.5f});
  }
}

// Sparks hanging among the enemies: every particle lives through the whole run, so each frame
// draws all of them.
void AddParticles(rs::World& world) {
  for (int i = 0; i < kEffects; ++i) {
    rs::SceneObject& o = world.CreateObject("Sparks");
    o.GetTransform().SetPosition({-4.5f + i * 1.0f, 1.2f, -8.0f - (i % 3) * 2.5f});
    rs::ParticleSystem& sparks = o.AddComponent<rs::ParticleSystem>();
    sparks.bursts = {{0.0f, kParticlesPerEffect}};
    sparks.startLifetime = {1e6f, 1e6f};
    sparks.startSpeed = {0.0f, 0.0f};
    sparks.startSize = {0.15f, 0.35f};
    sparks.startColor = {1.0f, 0.6f, 0.2f, 0.9f};
    sparks.shapeRadius = 0.6f;
    sparks.simulationSpace = rs::SimulationSpace::World;
    sparks.randomSeed = static_cast<uint32_t>(i + 1);
    sparks.Play();
  }
}

// The window outlives the world, whose backend needs the window's context.
struct DrawnFight {
  std::unique_ptr<rs::Window> window;
  std::unique_ptr<rs::World> world;
  rs::RenderSystem* render = nullptr;
  std::string failure;

  DrawnFight() {
    if (!rs::test::EnsureDisplay()) {
      failure = "no display and no Xvfb";
      return;
    }
    window = rs::Window::Open({.title = "Railshot render bench", .vsync = false});
    std::unique_ptr<rs::GlBackend> backend = window ? rs::GlBackend::Create() : nullptr;
    if (!backend) {
      failure = "no window with OpenGL 3.3 could be opened";
      return;
    }
    rs::Random::Shared().Seed(11);
    world = std::make_unique<rs::World>();
    window->PumpEvents(world->GetScreen());
    game::AddRuntimeSystems(*world, {nullptr, std::move(backend), nullptr, nullptr});
    render = world->FindSystem<rs::RenderSystem>();
    game::RegisterTargetTemplates(world->Templates());
    game::RegisterPropTemplates(world->Templates());
    world->BeginBatch();
    AddStreet(*world);
    AddCamera(*world);
    AddEnemies(*world);
    AddProps(*world);
    AddParticles(*world);
    world->EndBatch();
    for (int i = 0; i < 30; ++i) Frame();  // starts, first contacts, textures and meshes uploaded
  }

  void Frame() {
    window->PumpEvents(world->GetScreen());
    world->Frame(kFrame);
    window->Present(0);
  }
  void Draw() {
    render->Render(*world);
    window->Present(0);
  }

  void Report(benchmark::State& state) const {
    const rs::RenderStats& stats = render->Stats();
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["meshInstances"] = stats.meshInstances;
    state.counters["quads"] = stats.quads;
    state.SetLabel(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  }
};

// One window and scene for the whole program: an Xvfb resets when its last client leaves, and
// a window opened during the reset fails.
DrawnFight& Fight() {
  static DrawnFight fight;
  return fight;
}

void BM_DrawFightFrame(benchmark::State& state) {
  DrawnFight& fight = Fight();
  if (!fight.failure.empty()) {
    state.SkipWithError(fight.failure.c_str());
    return;
  }
  for (auto _ : state) fight.Draw();
  fight.Report(state);
}
BENCHMARK(BM_DrawFightFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_WholeFightFrame(benchmark::State& state) {
  DrawnFight& fight = Fight();
  if (!fight.failure.empty()) {
    state.SkipWithError(fight.failure.c_str());
    return;
  }
  for (auto _ : state) fight.Frame();
  fight.Report(state);
}
BENCHMARK(BM_WholeFightFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace
