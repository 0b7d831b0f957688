/*
 * Places a rectangle inside its parent from anchors, pivot and size delta, and keeps the
 * transform's local position in step. Adopt takes in moves made directly on the transform, and
 * Apply writes the resulting place back and remembers what it wrote. Layout runs the two in that
 * order, and the setters make their change between them. Sizes are not stored but worked out
 * through the chain of parents, which a LayoutPass shortens by caching.
 */
#include "platform/ui/ui_rect.h"

#include <cmath>

#include "platform/core/scene_object.h"
#include "platform/ui/canvas.h"

namespace rs::ui {

namespace {

SceneObject* ParentObject(const Transform& t) { return t.Parent() ? &t.Parent()->Object() : nullptr; }

}  // namespace

uint64_t UiRect::s_layoutPass = 0;

UiRect::LayoutPass::LayoutPass() {
  static uint64_t passes = 0;
  // A fresh number for each pass makes every frame cached in an earlier one stale without visiting
  // it; 0 means no pass is running.
  s_layoutPass = ++passes;
}

UiRect::LayoutPass::~LayoutPass() { s_layoutPass = 0; }

// A parent's UiRect wins over its Canvas, and only a root canvas counts. Asking the parent for its
// size calls this again one level up, so an uncached call climbs the chain.
UiRect::ParentFrame UiRect::Parent() const {
  // Within a pass the first answer stands, so a parent resized after its child has asked is not
  // noticed until the pass ends.
  if (s_layoutPass != 0 && _parentPass == s_layoutPass) return _parentFrame;
  ParentFrame frame;
  if (SceneObject* parent = ParentObject(GetTransform())) {
    if (const UiRect* rect = parent->GetComponent<UiRect>()) {
      frame = {rect->Size(), rect->Pivot(), true};
    } else if (const Canvas* canvas = parent->GetComponent<Canvas>(); canvas && canvas->IsRoot()) {
      frame = {canvas->Size(), glm::vec2(0.5f), true};
    }
  }
  if (s_layoutPass != 0) {
    _parentFrame = frame;
    _parentPass = s_layoutPass;
  }
  return frame;
}

// A parent 800 wide with anchors 0.25 and 0.75 and a delta of 20 gives 420; with equal anchors the
// delta alone is the size.
glm::vec2 UiRect::Size() const {
  const ParentFrame parent = Parent();
  return parent.size * (_anchorMax - _anchorMin) + _sizeDelta;
}

glm::vec2 UiRect::AnchorReference() const {
  const ParentFrame parent = Parent();
  if (!parent.present) return glm::vec2(0.0f);
  // Local space has its origin at the parent's pivot. For a width of 800 and pivot 0.5 the left
  // edge is -400, so an anchor of 0.25 with this pivot at 0 lands at -200.
  const glm::vec2 parentMin = -parent.pivot * parent.size;
  return parentMin + parent.size * glm::mix(_anchorMin, _anchorMax, _pivot);
}

void UiRect::Adopt() {
  const Transform& t = GetTransform();
  const SceneObject* parent = ParentObject(t);
  const glm::vec3 local = t.LocalPosition();
  if (!_bound || _writtenParent.Get() != parent) {
    // First use or a new parent: the transform's current place is the truth.
    _anchoredPosition = glm::vec2(local) - AnchorReference();
  } else if (local != _written) {
    // Measures from the reference used in the last write, since the parent may have been resized
    // since. Written at -150 from reference -200 and then moved to -140, the offset becomes 60,
    // wherever the reference is now.
    _anchoredPosition = glm::vec2(local) - _writtenReference;
  }
  _bound = true;
}

void UiRect::Apply() {
  Transform& t = GetTransform();
  // Reference, position and parent are recorded together; Adopt compares against them to tell an
  // outside move from a parent's change.
  _writtenReference = AnchorReference();
  const glm::vec3 local(_writtenReference + _anchoredPosition, t.LocalPosition().z);
  if (local != t.LocalPosition()) t.SetLocalPosition(local);
  _written = local;
  SceneObject* parent = ParentObject(t);
  _writtenParent = parent;
}

void UiRect::Layout() {
  Adopt();
  Apply();
}

glm::vec2 UiRect::AnchoredPosition() {
  Adopt();
  return _anchoredPosition;
}

void UiRect::SetAnchorMin(glm::vec2 anchor) { SetAnchors(anchor, _anchorMax); }
void UiRect::SetAnchorMax(glm::vec2 anchor) { SetAnchors(_anchorMin, anchor); }

// A setter places its own rectangle at once; the count of changes moves only when the
// rectangle's size or pivot, which its children are laid out in, does.
void UiRect::SetAnchors(glm::vec2 min, glm::vec2 max) {
  if (min != _anchorMin || max != _anchorMax) ++s_changes;
  // Runs before the anchors change: on first use the offset is measured from the anchor reference,
  // which must still be the old one.
  Adopt();
  _anchorMin = min;
  _anchorMax = max;
  Apply();
}

void UiRect::SetPivot(glm::vec2 pivot) {
  if (pivot != _pivot) ++s_changes;
  Adopt();
  _pivot = pivot;
  Apply();
}

void UiRect::SetSizeDelta(glm::vec2 size) {
  if (size != _sizeDelta) ++s_changes;
  Adopt();
  _sizeDelta = size;
  Apply();
}

void UiRect::SetAnchoredPosition(glm::vec2 position) {
  Adopt();
  _anchoredPosition = position;
  Apply();
}

void UiRect::SetOffsets(glm::vec2 offsetMin, glm::vec2 offsetMax) {
  Adopt();
  // offsetMin = anchoredPosition - pivot * sizeDelta; offsetMax = offsetMin + sizeDelta.
  if (offsetMax - offsetMin != _sizeDelta) ++s_changes;
  _sizeDelta = offsetMax - offsetMin;
  // On stretched anchors, offsets of 10 and -10 give a delta of -20 and, with pivot 0.5, a
  // position of 10 - 10 = 0.
  _anchoredPosition = offsetMin + _pivot * _sizeDelta;
  Apply();
}

Rect UiRect::LocalRect() const {
  const glm::vec2 size = Size();
  // The pivot is the local origin: a size of 100 with pivot 0.25 spans -25 to 75.
  const glm::vec2 min = -_pivot * size;
  return {min, min + size};
}

std::array<glm::vec2, 4> UiRect::WorldCorners() const {
  const Rect r = LocalRect();
  const glm::mat4& m = GetTransform().LocalToWorld();
  auto world = [&m](float x, float y) { return glm::vec2(m * glm::vec4(x, y, 0.0f, 1.0f)); };
  return {world(r.min.x, r.min.y), world(r.min.x, r.max.y), world(r.max.x, r.max.y), world(r.max.x, r.min.y)};
}

// The upright box round the four corners, so larger than the element itself when it is rotated.
Rect UiRect::WorldRect() const {
  const auto corners = WorldCorners();
  Rect r{corners[0], corners[0]};
  for (const glm::vec2& c : corners) {
    r.min = glm::min(r.min, c);
    r.max = glm::max(r.max, c);
  }
  return r;
}

bool UiRect::ContainsScreenPoint(glm::vec2 screenPoint) const {
  const glm::mat4& m = GetTransform().LocalToWorld();
  // The inverse of an affine 2D map (a degenerate scale of 0 hides the element).
  const glm::vec2 ax(m[0]), ay(m[1]), origin(m[3]);
  const float det = ax.x * ay.y - ax.y * ay.x;
  if (std::abs(det) < 1e-12f) return false;
  const glm::vec2 d = screenPoint - origin;
  // Solves d = local.x * ax + local.y * ay. With a scale of 2 and no rotation, a point 10 to the
  // right of the origin gives 10 * 2 / 4 = 5.
  const glm::vec2 local((d.x * ay.y - d.y * ay.x) / det, (ax.x * d.y - ax.y * d.x) / det);
  return LocalRect().Contains(local);
}

}  // namespace rs::ui
