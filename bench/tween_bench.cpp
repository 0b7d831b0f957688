// The tween engine under load: many running position tweens advanced by one frame, and a churn
// of short tweens that shows the record pool at work.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/world.h"
#include "platform/tween/tween_system.h"
#include "support/alloc_counter.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void BM_Advance10000PositionTweens(benchmark::State& state) {
  rs::World world;
  auto& tweens = world.AddSystem<rs::tween::TweenSystem>();
  for (int i = 0; i < 10000; ++i) {
    rs::Transform& t = world.CreateObject("moving").GetTransform();
    const float f = static_cast<float>(i);
    // Endless yoyos keep every tween running however long the benchmark runs.
    tweens.Move(t, {f, 1.0f, -f}, 0.5f + 0.0001f * f).SetLoops(-1, rs::tween::LoopType::Yoyo);
  }
  tweens.Advance(kFrame, kFrame);  // start values read
  const uint64_t start = rs::bench::AllocationCount();
  for (auto _ : state) tweens.Advance(kFrame, kFrame);
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(rs::bench::AllocationCount() - start), benchmark::Counter::kAvgIterations);
  state.counters["tweens"] = static_cast<double>(tweens.ActiveCount());
}
BENCHMARK(BM_Advance10000PositionTweens)->Unit(benchmark::kMicrosecond);

void BM_Churn100ShortTweensPerFrame(benchmark::State& state) {
  rs::World world;
  auto& tweens = world.AddSystem<rs::tween::TweenSystem>();
  std::vector<rs::Transform*> targets;
  for (int i = 0; i < 100; ++i) targets.push_back(&world.CreateObject("target").GetTransform());
  auto frame = [&] {
    for (rs::Transform* t : targets) {
      tweens.KillTweensOf(*t);
      tweens.PunchScale(*t, glm::vec3(0.25f), 2.0f * kFrame, 0, 0.0f);
    }
    tweens.Advance(kFrame, kFrame);
  };
  for (int i = 0; i < 10; ++i) frame();  // the pool grows to its peak
  const uint64_t start = rs::bench::AllocationCount();
  for (auto _ : state) frame();
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(rs::bench::AllocationCount() - start), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Churn100ShortTweensPerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
