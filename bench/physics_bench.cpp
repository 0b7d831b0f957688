// The opening of a busy fight: active puppets walking with their animation on a floor, plus
// loose small bodies (coins) dropped among them. Each iteration is one frame of exactly one
// physics step (0.02 s), so it counts the puppets' drives, the animation and the simulation
// together; every run is the same first 250 steps (5 s) from the fight's start, activation and
// first contacts included, so runs compare step for step. The camera stands before the crowd
// as the game's does, and the puppets past the enemy's rest distance rest on their animation.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/animation/animator.h"
#include "platform/animation/humanoid_rig.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/layers.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/sphere_collider.h"
#include "platform/puppet/humanoid_builder.h"
#include "support/alloc_counter.h"
#include "support/budget.h"

namespace {

constexpr float kStep = 0.02f;
// As content/templates/enemy_behaviour.json sets them for every enemy.
constexpr float kRestDistance = 12.0f;
constexpr float kWakeSeconds = 2.0f;

// Walks its object forward (-z) as an enemy does.
class Walker : public rs::Component {
 protected:
  void Update() override {
    rs::Transform& t = GetTransform();
    t.SetPosition(t.Position() + glm::vec3(0, 0, -1.0f * GetWorld().GetClock().DeltaTime()));
  }
};

void BuildFight(rs::World& world, int puppets, int coins) {
  world.AddSystem<rs::physics::PhysicsSystem>();
  rs::SceneObject& floor = world.CreateObject("Floor");
  floor.SetLayer(rs::physics::kFloorLayer);
  floor.GetTransform().SetPosition({0, -0.5f, 0});
  floor.AddComponent<rs::physics::BoxCollider>().SetSize({400, 1, 400});
  rs::SceneObject& camera = world.CreateObject("Camera");
  camera.GetTransform().SetPosition({9.0f, 1.6f, -5.0f});
  for (int i = 0; i < puppets; ++i) {
    rs::SceneObject& enemy = world.CreateObject("Enemy" + std::to_string(i));
    enemy.GetTransform().SetPosition({(i % 10) * 2.0f, 0, (i / 10) * 3.0f});
    rs::SceneObject& character = world.CreateObject("Character", &enemy.GetTransform());
    rs::anim::BuildHumanoidRig(character);
    character.AddComponent<rs::anim::Animator>("enemy").SetBool("moving", true);
    rs::SceneObject& ragdoll = world.CreateObject("Puppet", &enemy.GetTransform());
    rs::puppet::Puppet* puppet = rs::puppet::BuildHumanoidPuppet(ragdoll, character.GetTransform());
    puppet->viewer = rs::TransformRef(&camera.GetTransform());
    puppet->restDistance = kRestDistance;
    puppet->wakeSeconds = kWakeSeconds;
    enemy.AddComponent<Walker>();
  }
  for (int i = 0; i < coins; ++i) {
    world.BeginBatch();
    rs::SceneObject& coin = world.CreateObject("Coin");
    coin.GetTransform().SetPosition({-5.0f - (i % 10) * 0.3f, 0.5f + (i / 100) * 0.3f, ((i / 10) % 10) * 0.3f});
    coin.AddComponent<rs::physics::SphereCollider>().SetRadius(0.08f);
    coin.AddComponent<rs::physics::RigidBody>().SetMass(0.05f);
    world.EndBatch();
  }
}

// The budget of a step for a crowd, 0 where none is set: 30 puppets in 1 ms and 60 in 2 ms
// hold today; 120 in 1 ms is the next target.
double BudgetMilliseconds(int puppets) {
  switch (puppets) {
    case 30:
      return 1.0;
    case 60:
      return 2.0;
    case 120:
      return 1.0;
    default:
      return 0.0;
  }
}

void BM_PhysicsStep(benchmark::State& state) {
  rs::World world;
  const int puppets = static_cast<int>(state.range(0));
  BuildFight(world, puppets, static_cast<int>(state.range(1)));
  const uint64_t start = rs::bench::AllocationCount();
  const double cpuStart = rs::bench::ThreadSeconds();
  for (auto _ : state) world.Frame(kStep);
  const double milliseconds = (rs::bench::ThreadSeconds() - cpuStart) * 1e3 / static_cast<double>(state.iterations());
  state.counters["allocs/step"] =
      benchmark::Counter(static_cast<double>(rs::bench::AllocationCount() - start), benchmark::Counter::kAvgIterations);
  if (const double budget = BudgetMilliseconds(puppets); budget > 0.0)
    rs::bench::ReportBudget(state, {{"ms", milliseconds, budget}});
}
// Puppets, loose bodies: the series shows how the cost grows with the crowd.
BENCHMARK(BM_PhysicsStep)
    ->ArgNames({"puppets", "bodies"})
    ->ArgsProduct({{10, 20, 30, 40, 50, 60, 90, 120}, {100}})
    ->Iterations(250)
    ->Unit(benchmark::kMillisecond);

}  // namespace
