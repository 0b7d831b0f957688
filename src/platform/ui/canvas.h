#pragma once
// The root of a screen-space UI tree. Its rectangle covers the whole screen; with
// ScaleWithScreenSize its children are laid out at the reference resolution and scaled to the
// screen, so a layout authored for 1080 x 1920 fits any phone. Canvases draw in sortOrder
// (higher on top); equal orders draw in creation order.
#include <cstdint>

#include <glm/glm.hpp>

#include "platform/core/component.h"

namespace rs::ui {

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class Canvas : public Component {
 public:
  int sortOrder = 0;
  CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
  glm::vec2 referenceResolution{1080.0f, 1920.0f};
  // 0 scales by the width ratio, 1 by the height ratio, in between blends them logarithmically.
  float matchWidthOrHeight = 0.0f;
  // Scale by the smaller of the width and height ratios instead, so the whole reference layout
  // fits and nothing grows taller than the screen allows (a tablet gets a phone's proportions).
  bool expand = false;

  // Screen pixels per canvas unit for the world's current screen.
  float ScaleFactor() const;
  // The canvas rectangle in canvas units (the screen divided by the scale factor).
  glm::vec2 Size() const;
  // Centres the canvas on the screen at its scale factor; the UI system calls it every frame.
  void Layout();
  // Not nested under another canvas: only roots are laid out and drawn as trees of their own.
  bool IsRoot() const;

  // The UI system lays a canvas's tree out again only when something it depends on changed
  // since its last layout: a rectangle (UiRect::Changes), the hierarchy, or the canvas's size.
  bool TreeLaidOut(uint64_t changes) const { return _laidOut && changes == _laidOutChanges && Size() == _laidOutSize; }
  void MarkTreeLaidOut(uint64_t changes) {
    _laidOut = true;
    _laidOutChanges = changes;
    _laidOutSize = Size();
  }

 protected:
  void OnEnable() override {
    _laidOut = false;
    Layout();
  }

 private:
  bool _laidOut = false;
  uint64_t _laidOutChanges = 0;
  glm::vec2 _laidOutSize{0.0f};
};

}  // namespace rs::ui
