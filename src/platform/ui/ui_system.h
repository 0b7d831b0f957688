#pragma once
// Runs the screen-space UI: lays out every rectangle under the canvases (as input is read and
// again at render, so the next frame starts from the drawn layout), delivers pointer presses and
// releases to widgets, answers hit tests, and builds a frame's draw list when a renderer asks.
//
// Pointer delivery: a press goes to the first IPointerDownHandler found from the topmost hit
// graphic up through its ancestors; that object (or, without a down handler, the click handler's
// object) takes the press and gets the release wherever the pointer is by then. A click follows
// when the release is over the same click handler that was under the press. Handlers on objects
// that have since been deactivated or destroyed get nothing.
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/world_system.h"
#include "platform/image/draw_list.h"
#include "platform/ui/font.h"
#include "platform/ui/pointer_handlers.h"
#include "platform/ui/ui_traversal.h"

namespace rs {
class SceneObject;
class World;
}  // namespace rs

namespace rs::ui {

class Graphic;

// The primary pointer as the input reads it this frame.
struct PointerState {
  bool down = false;  // pressed this frame
  bool held = false;
  bool up = false;           // released this frame
  glm::vec2 position{0.0f};  // screen pixels, bottom-left, y up
};

// One graphic under a screen point; valid for the frame it was taken in.
struct RaycastResult {
  const Graphic* graphic = nullptr;
  SceneObject* object = nullptr;
};

class UiSystem : public WorldSystem {
 public:
  explicit UiSystem(World& world, std::string regularFont = RAILSHOT_FONT_PATH,
                    std::string boldFont = RAILSHOT_FONT_BOLD_PATH);

  void BeginFrame(World&) override;
  void Render(World&) override;

  // Where the pointer comes from each frame instead of the world's input system (which must be
  // added before the UI system so it has read this frame's input).
  void SetPointerSource(std::function<PointerState()> source) { _pointerSource = std::move(source); }

  // Places every canvas and rectangle for the current screen.
  void Layout();
  // Lays out and delivers one frame's pointer state (BeginFrame does this from the source).
  void ProcessPointer(const PointerState& pointer);

  // Graphics under the screen point that take raycasts, topmost first.
  void RaycastAll(glm::vec2 screenPoint, std::vector<RaycastResult>& out);
  bool IsPointerOverUi(glm::vec2 screenPoint);
  // At the pointer position of this frame.
  bool IsPointerOverUi();

  // The draw list of this frame, built on first request after the frame's updates; a headless
  // run, which draws nothing, never asks, so it never builds one. `pixelScale` is the share of
  // the screen's pixels the list will be drawn at: text takes its glyphs from the bake that fits
  // the pixels it will fill, so a frame drawn at a reduced resolution keeps it sharp.
  const DrawList& DrawListForFrame(float pixelScale = 1.0f);
  // Lays out and builds the draw list now, for drawing at the screen's full size.
  const DrawList& BuildDrawList();
  // The share of the screen's pixels the list being built is drawn at.
  float PixelScale() const { return _pixelScale; }
  const DrawList& GetDrawList() const { return _drawList; }

  // Loaded on first use.
  FontLibrary& Fonts();

 private:
  PointerState ReadPointer() const;
  SceneObject* TopmostHit(glm::vec2 screenPoint);
  // Builds the draw list from the current layout.
  const DrawList& FillDrawList();
  void Press(const PointerEvent& event);
  void Release(const PointerEvent& event);

  World& _world;
  FontLibrary _fonts;
  std::function<PointerState()> _pointerSource;
  PointerState _pointer;

  Ref<SceneObject> _pressTarget;  // takes the release
  Ref<SceneObject> _pressClick;   // the click handler under the press
  glm::vec2 _pressPosition{0.0f};

  UiTraversal _traversal;
  std::vector<RaycastResult> _hits;
  std::vector<Canvas*> _canvases;
  DrawList _drawList;
  uint64_t _builtFrame = UINT64_MAX;
  float _pixelScale = 1.0f;
  uint64_t _laidOutFrame = UINT64_MAX;  // by Render
};

}  // namespace rs::ui
