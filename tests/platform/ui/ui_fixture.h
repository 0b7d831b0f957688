/*
 * Builds widgets under one canvas and feeds the UI system a pointer state chosen by the test.
 * Press, Hold and Release go through Step, which stores the state and runs one frame; the UI
 * system fetches it through the pointer source set in the constructor. PointerProbe, added to a
 * widget, counts what arrives there.
 */
#pragma once
// A world with the UI system and a 1080 x 1920 screen, the pointer scripted per frame, and
// helpers that build widgets.
#include <gtest/gtest.h>

#include <ostream>

#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_system.h"

namespace rs::ui {
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Rect.
inline void PrintTo(const Rect& r, std::ostream* os) {
  *os << "(" << r.min.x << ", " << r.min.y << ")-(" << r.max.x << ", " << r.max.y << ")";
}
}  // namespace rs::ui

namespace rs::ui::test {

inline constexpr float kFrame = 1.0f / 60.0f;

// Tests fill this by position, and the fields share one type, so a changed order would compile and
// silently move widgets. The size is added to the span between the anchors: -40 on a 1080 wide
// stretch gives 1040.
struct RectSpec {
  glm::vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, size{100.0f}, position{0.0f};
};

class UiFixture : public ::testing::Test {
 protected:
  UiFixture() : ui(world.AddSystem<UiSystem>(world)) {
    ui.SetPointerSource([this] { return NextPointer(); });
    canvasObject = &world.CreateObject("Canvas");
    canvas = &canvasObject->AddComponent<Canvas>();
  }

  UiRect& MakeRect(const char* name, SceneObject* parent, const RectSpec& spec) {
    // Without a parent the widget hangs directly under the canvas.
    SceneObject& o = world.CreateObject(name, &(parent ? parent : canvasObject)->GetTransform());
    UiRect& rect = o.AddComponent<UiRect>();
    rect.SetAnchors(spec.anchorMin, spec.anchorMax);
    rect.SetPivot(spec.pivot);
    rect.SetSizeDelta(spec.size);
    rect.SetAnchoredPosition(spec.position);
    return rect;
  }
  // A plain-colour image covering `min`..`max` in screen pixels (on a constant-pixel canvas).
  Image& MakeImage(const char* name, glm::vec2 min, glm::vec2 max, SceneObject* parent = nullptr) {
    // Position counts from the parent's lower-left corner, so a min of (110, 210) in a parent at
    // (100, 200) becomes (10, 10). The parent needs a UiRect.
    const glm::vec2 origin = parent ? glm::vec2(parent->GetComponent<UiRect>()->WorldRect().min) : glm::vec2(0.0f);
    UiRect& rect = MakeRect(name, parent, {{0, 0}, {0, 0}, {0, 0}, max - min, min - origin});
    return rect.Object().AddComponent<Image>();
  }

  // Scripted pointer: the next frame's state.
  void Press(glm::vec2 p) { Step({true, true, false, p}); }
  void Hold(glm::vec2 p) { Step({false, true, false, p}); }
  void Release(glm::vec2 p) { Step({false, false, true, p}); }
  void Step(const PointerState& state = {}) {
    _next = state;
    world.Frame(kFrame);
    // The flags are cleared but the position stays, so a frame run directly through the world does
    // not repeat the press.
    _next = {false, false, false, state.position};
  }

  // Declared before ui, which the constructor takes from it.
  World world;
  UiSystem& ui;
  SceneObject* canvasObject = nullptr;
  Canvas* canvas = nullptr;

 private:
  PointerState NextPointer() const { return _next; }
  PointerState _next;
};

// Records the pointer calls it receives.
class PointerProbe : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
 public:
  int downs = 0, ups = 0, clicks = 0;
  glm::vec2 lastUp{0.0f};
  void OnPointerDown(const PointerEvent&) override { ++downs; }
  void OnPointerUp(const PointerEvent& e) override {
    ++ups;
    lastUp = e.position;
  }
  void OnPointerClick(const PointerEvent&) override { ++clicks; }
};

}  // namespace rs::ui::test
