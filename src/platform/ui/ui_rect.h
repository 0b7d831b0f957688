#pragma once
// The rectangle of a UI element, laid out in its parent's rectangle (a UiRect or a root Canvas).
// Anchors are fractions of the parent rectangle; equal anchors pin the element to a point of it
// and sizeDelta is its size, spread anchors stretch it and sizeDelta is added to the stretched
// size. The pivot is the fraction of the element's own rectangle that sits at its transform's
// position, so an element's world position is its pivot in screen pixels (bottom-left, y up).
//
// The anchored position is the pivot's offset from the anchor reference point. Moving the
// transform directly (game code, tweens) moves the anchored position with it; when the parent
// rectangle changes (a screen resize) the anchored position is kept and the transform follows.
#include <array>
#include <cstdint>
#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/rect.h"

namespace rs::ui {

class UiRect : public Component {
 public:
  glm::vec2 AnchorMin() const { return _anchorMin; }
  glm::vec2 AnchorMax() const { return _anchorMax; }
  glm::vec2 Pivot() const { return _pivot; }
  glm::vec2 SizeDelta() const { return _sizeDelta; }
  glm::vec2 AnchoredPosition();

  void SetAnchorMin(glm::vec2 anchor);
  void SetAnchorMax(glm::vec2 anchor);
  void SetAnchors(glm::vec2 min, glm::vec2 max);
  void SetPivot(glm::vec2 pivot);
  void SetSizeDelta(glm::vec2 size);
  void SetAnchoredPosition(glm::vec2 position);
  // Stretch helpers: the distances of the element's lower-left and upper-right corners from its
  // anchors (a margin of 20 inside a fully stretched parent is {20, 20} and {-20, -20}).
  void SetOffsets(glm::vec2 offsetMin, glm::vec2 offsetMax);

  // The element's size in its own units.
  glm::vec2 Size() const;
  // The rectangle around the pivot in the element's own units.
  Rect LocalRect() const;
  // Screen pixels, bottom-left, y up: the bounds of the transformed corners.
  Rect WorldRect() const;
  // Lower-left, upper-left, upper-right, lower-right, in screen pixels.
  std::array<glm::vec2, 4> WorldCorners() const;
  // True when the screen point lies inside the element's (possibly rotated) rectangle.
  bool ContainsScreenPoint(glm::vec2 screenPoint) const;

  // Adopts a direct move of the transform, then places the transform at the anchored position
  // for the parent's current rectangle. The UI system calls it when a tree's inputs changed.
  void Layout();

  // Counts every change of a rectangle's anchors, pivot or size (what its children are laid
  // out in), and every rectangle enabled or destroyed: while it and the hierarchy stay the same
  // (and the canvas keeps its size) a laid-out tree stays laid out. A new anchored position is
  // applied by its setter, and a direct move of a transform is adopted whenever the rectangle
  // is next set or laid out, so neither needs a layout.
  static uint64_t Changes() { return s_changes; }
  ~UiRect() override { ++s_changes; }

  // While the UI system lays its trees out nothing changes a rectangle's size, so within one
  // pass each rectangle works out its parent's frame once instead of walking up to the canvas
  // at every call (deep widgets made that walk the larger part of the layout).
  class LayoutPass {
   public:
    LayoutPass();
    ~LayoutPass();
    LayoutPass(const LayoutPass&) = delete;
    LayoutPass& operator=(const LayoutPass&) = delete;
  };

 protected:
  void OnEnable() override {
    ++s_changes;
    Layout();
  }

 private:
  struct ParentFrame {
    glm::vec2 size{0.0f};
    glm::vec2 pivot{0.0f};
    bool present = false;
  };
  ParentFrame Parent() const;
  glm::vec2 AnchorReference() const;
  void Adopt();
  void Apply();

  glm::vec2 _anchorMin{0.5f};
  glm::vec2 _anchorMax{0.5f};
  glm::vec2 _pivot{0.5f};
  glm::vec2 _sizeDelta{100.0f};
  glm::vec2 _anchoredPosition{0.0f};

  // What Apply() last wrote, to tell our writes from someone else's.
  bool _bound = false;
  glm::vec3 _written{0.0f};
  glm::vec2 _writtenReference{0.0f};
  Ref<SceneObject> _writtenParent;

  static uint64_t s_layoutPass;  // the pass running, 0 outside one
  static inline uint64_t s_changes = 0;
  mutable uint64_t _parentPass = 0;
  mutable ParentFrame _parentFrame;
};

}  // namespace rs::ui
