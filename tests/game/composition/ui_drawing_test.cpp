// Headless runs build no UI vertices; a renderer that draws gets them. Either way the UI is
// laid out again at render, so the next frame starts from the layout that would be drawn.
#include <gtest/gtest.h>

#include <memory>

#include "game/composition/runtime_systems.h"
#include "platform/render/render_backend.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_system.h"

namespace game {
namespace {

// A backend that draws: it keeps what it was given.
class DrawingBackend final : public rs::RenderBackend {
 public:
  int* uiDraws;
  size_t* uiVertices;
  DrawingBackend(int* draws, size_t* vertices) : uiDraws(draws), uiVertices(vertices) {}
  void BeginFrame(const rs::Screen&) override {}
  void DrawCamera(const rs::CameraPass&, const rs::RenderEnvironment&) override {}
  void DrawUi(const rs::UiDrawList& list) override {
    ++*uiDraws;
    *uiVertices = list.vertices.size();
  }
  bool ReadScreen(rs::Image&) override { return false; }
  bool IsHeadless() const override { return false; }
};

// Doubles its panel after the frame's first layout.
class Grow : public rs::Component {
 public:
  rs::ui::UiRect* panel = nullptr;

 protected:
  void LateUpdate() override { panel->SetSizeDelta({400, 400}); }
};

TEST(UiDrawing, OnlyARendererThatDrawsGetsVerticesAndBothLayOutAtRender) {
  for (bool draws : {false, true}) {
    rs::World world;
    int uiDraws = 0;
    size_t uiVertices = 0;
    AddRuntimeSystems(
        world, {nullptr, draws ? std::make_unique<DrawingBackend>(&uiDraws, &uiVertices) : nullptr, nullptr, nullptr});
    rs::SceneObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<rs::ui::Canvas>();
    canvas.AddComponent<rs::ui::UiRect>();
    rs::SceneObject& panel = world.CreateObject("Panel", &canvas.GetTransform());
    rs::ui::UiRect& panelRect = panel.AddComponent<rs::ui::UiRect>();
    panelRect.SetSizeDelta({200, 200});
    panel.AddComponent<rs::ui::Image>();
    rs::SceneObject& corner = world.CreateObject("Corner", &panel.GetTransform());
    corner.AddComponent<rs::ui::UiRect>().SetAnchors({1, 1}, {1, 1});
    panel.AddComponent<Grow>().panel = &panelRect;

    world.Frame(1.0f / 60.0f);
    const rs::ui::UiSystem& ui = *world.FindSystem<rs::ui::UiSystem>();
    EXPECT_EQ(uiDraws, draws ? 1 : 0) << draws;
    EXPECT_EQ(uiVertices > 0, draws) << draws;
    EXPECT_EQ(ui.GetDrawList().vertices.empty(), !draws) << draws;
    // The corner follows the grown panel's top-right corner within the frame.
    EXPECT_EQ(corner.GetTransform().Position(), glm::vec3(540 + 200, 960 + 200, 0)) << draws;
  }
}

}  // namespace
}  // namespace game
