// Building the UI draw list for a HUD of about 300 widgets: panels, filled bars, icons and labels
// in nested groups, as the heads-up display and the upgrade screen put them on screen. Once as it
// stands (the layout is kept, the draw list built again: at most 25 us on one core), and once
// with one panel resized before each build, so the whole tree is laid out again every time.
#include <benchmark/benchmark.h>

#include "game/widgets/icon_designs.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/icon_atlas.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_system.h"
#include "support/alloc_counter.h"
#include "support/budget.h"

namespace {

using rs::SceneObject;
using rs::Transform;
using rs::World;
using namespace rs::ui;

// Creates a child of the given parent with both anchors on the same point, so the size is passed
// as a fixed size delta and the position as an offset from that anchor. The returned reference
// lets callers reach the object and add the component that draws.
UiRect& Widget(World& world, Transform& parent, glm::vec2 position, glm::vec2 size) {
  SceneObject& o = world.CreateObject("widget", &parent);
  UiRect& rect = o.AddComponent<UiRect>();
  rect.SetAnchors({0, 0}, {0, 0});
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return rect;
}

constexpr double kBudgetMicroseconds = 25.0;

// 30 slots of 10 widgets: a sliced panel, a group, a radial fill, a horizontal bar, four icons and
// two labels.
UiRect& BuildHud(World& world, const IconAtlas& atlas) {
  SceneObject& root = world.CreateObject("HUD");
  root.AddComponent<Canvas>();
  UiRect* first = nullptr;
  for (int slot = 0; slot < 30; ++slot) {
    const glm::vec2 at(60.0f + static_cast<float>(slot % 5) * 200.0f, 100.0f + static_cast<float>(slot / 5) * 300.0f);
    UiRect& panel = Widget(world, root.GetTransform(), at, {180, 260});
    if (!first) first = &panel;
    Image& face = panel.Object().AddComponent<Image>();
    face.sprite = atlas.Get("panel_rounded");
    face.type = ImageType::Sliced;
    panel.Object().AddComponent<CanvasGroup>().alpha = 0.9f;
    Transform& t = panel.GetTransform();
    Image& ring = Widget(world, t, {90, 180}, {120, 120}).Object().AddComponent<Image>();
    ring.sprite = atlas.Get("ring");
    ring.type = ImageType::Filled;
    ring.fillMethod = FillMethod::Radial360;
    ring.fillAmount = 0.37f;
    Image& bar = Widget(world, t, {90, 20}, {160, 16}).Object().AddComponent<Image>();
    bar.type = ImageType::Filled;
    bar.fillAmount = 0.6f;
    for (int i = 0; i < 4; ++i)
      Widget(world, t, {30.0f + 40.0f * i, 60}, {36, 36}).Object().AddComponent<Image>().sprite = atlas.Get("bullet");
    Text& price = Widget(world, t, {90, 100}, {160, 40}).Object().AddComponent<Text>();
    price.text = "1250";
    price.effect = TextEffect::Shadow;
    Widget(world, t, {90, 240}, {160, 30}).Object().AddComponent<Text>().text = "LEVEL 3";
  }
  return *first;
}

void Run(benchmark::State& state, bool resize) {
  World world;
  UiSystem& ui = world.AddSystem<UiSystem>(world);
  static const IconAtlas atlas(game::GameIconDesigns());
  UiRect& panel = BuildHud(world, atlas);
  ui.Fonts();
  ui.BuildDrawList();
  const uint64_t before = rs::bench::AllocationCount();
  const double start = rs::bench::ThreadSeconds();
  int n = 0;
  for (auto _ : state) {
    if (resize) panel.SetSizeDelta({180.0f + static_cast<float>(++n % 2), 260.0f});
    benchmark::DoNotOptimize(ui.BuildDrawList().vertices.data());
  }
  const double microseconds = (rs::bench::ThreadSeconds() - start) * 1e6 / static_cast<double>(state.iterations());
  const DrawList& list = ui.GetDrawList();
  state.counters["widgets"] = 300;
  state.counters["vertices"] = static_cast<double>(list.vertices.size());
  state.counters["commands"] = static_cast<double>(list.commands.size());
  state.counters["allocs/iter"] = benchmark::Counter(static_cast<double>(rs::bench::AllocationCount() - before),
                                                     benchmark::Counter::kAvgIterations);
  if (!resize) rs::bench::ReportBudget(state, {{"us", microseconds, kBudgetMicroseconds}});
}

void BM_BuildHudDrawList(benchmark::State& state) { Run(state, /*resize=*/false); }
void BM_BuildHudDrawListAfterAResize(benchmark::State& state) { Run(state, /*resize=*/true); }
BENCHMARK(BM_BuildHudDrawList)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildHudDrawListAfterAResize)->Unit(benchmark::kMicrosecond);

}  // namespace
