/*
 * Each frame lays the trees out before the pointer is delivered, so presses and releases are
 * tested against current rectangles. Render lays them out again and notes the frame number, which
 * spares DrawListForFrame a layout when it is asked in that same frame. Hit tests and drawing go
 * through one shared traversal, so the graphic drawn last is the first one hit. A press is
 * remembered from one frame to a later one until its release.
 */
#include "platform/ui/ui_system.h"

#include <algorithm>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/input/input_system.h"
#include "platform/ui/draw_list_writer.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_rect.h"

namespace rs::ui {

namespace {

// The first object from `from` up through its ancestors with an active handler of type H.
template <typename H>
SceneObject* FindHandler(SceneObject* from) {
  // A null `from`, as when the pointer hits nothing, skips the walk and gives null.
  for (Transform* t = from ? &from->GetTransform() : nullptr; t; t = t->Parent())
    for (const auto& c : t->Object().Components())
      if (dynamic_cast<H*>(c.get()) && c->IsActiveAndEnabled() && !c->IsDestroyed()) return &t->Object();
  return nullptr;
}

// Calls every active handler of type H on the object. Handlers may change the scene, so the
// targets are gathered first and each is checked again before its call.
template <typename H, typename Call>
void Execute(SceneObject* object, Call call) {
  if (!object || !object->IsAlive()) return;
  std::vector<Ref<Component>> targets;
  for (const auto& c : object->Components())
    if (dynamic_cast<H*>(c.get())) targets.emplace_back(c.get());
  for (const Ref<Component>& target : targets)
    if (Component* c = target.Get(); c && c->IsActiveAndEnabled()) call(*dynamic_cast<H*>(c));
}

// A parent is placed before its children, which are laid out in its rectangle. An inactive object
// ends the descent; one without an enabled UiRect is passed through.
void LayoutTree(SceneObject& object) {
  if (!object.ActiveInHierarchy()) return;
  if (UiRect* rect = object.GetComponent<UiRect>(); rect && rect->IsEnabled()) rect->Layout();
  for (Transform* child : object.GetTransform().Children()) LayoutTree(child->Object());
}

}  // namespace

UiSystem::UiSystem(World& world, std::string regularFont, std::string boldFont)
    : _world(world), _fonts(std::move(regularFont), std::move(boldFont)) {}

FontLibrary& UiSystem::Fonts() {
  if (!_fonts.IsLoaded()) _fonts.Load();
  return _fonts;
}

void UiSystem::Layout() {
  const UiRect::LayoutPass pass;
  _canvases.clear();
  CollectRootCanvases(_world, _canvases);
  // Read once before the loop: a rectangle changed during the pass moves the counter past the
  // value marked below, so the next Layout visits the trees again.
  const uint64_t changes = UiRect::Changes() + Transform::ParentChanges();
  for (Canvas* canvas : _canvases) {
    canvas->Layout();
    if (canvas->TreeLaidOut(changes)) continue;
    LayoutTree(canvas->Object());
    canvas->MarkTreeLaidOut(changes);
  }
  _canvases.clear();  // no pointer into the scene is kept to the next frame
}

PointerState UiSystem::ReadPointer() const {
  if (_pointerSource) return _pointerSource();
  if (const auto* input = _world.FindSystem<input::InputSystem>())
    return {input->PointerDown(), input->PointerHeld(), input->PointerUp(), input->PointerPosition()};
  // With no source the last position stays, and no press or release is reported.
  return {false, false, false, _pointer.position};
}

void UiSystem::BeginFrame(World&) {
  Layout();
  ProcessPointer(ReadPointer());
}

void UiSystem::ProcessPointer(const PointerState& pointer) {
  _pointer = pointer;
  const PointerEvent event{pointer.position, _pressPosition};
  if (pointer.down) {
    // A press that never saw its release ends before the new one begins.
    if (_pressTarget) Release(event);
    Press({pointer.position, pointer.position});
  }
  // Not `event`, which was made before Press stored its position. If the last press was at (10,
  // 10) and this frame has both down and up at (50, 60), the release carries (50, 60) as its press
  // position.
  if (pointer.up) Release({pointer.position, _pressPosition});
}

void UiSystem::Press(const PointerEvent& event) {
  SceneObject* top = TopmostHit(event.position);
  SceneObject* down = FindHandler<IPointerDownHandler>(top);
  SceneObject* click = FindHandler<IPointerClickHandler>(top);
  // The two can differ: with a click handler on a child and a down handler on its parent, the
  // parent gets the release and the child can still get the click.
  _pressTarget = down ? down : click;
  _pressClick = click;
  _pressPosition = event.position;
  Execute<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(event); });
}

void UiSystem::Release(const PointerEvent& event) {
  SceneObject* target = _pressTarget.Get();
  SceneObject* pressClick = _pressClick.Get();
  // Cleared before any handler runs, so a handler that feeds in another pointer state finds no
  // press pending.
  _pressTarget.Reset();
  _pressClick.Reset();
  Execute<IPointerUpHandler>(target, [&](IPointerUpHandler& h) { h.OnPointerUp(event); });
  // Hit tested after the up handlers, so the click follows the scene as they left it. Handler
  // objects are compared, not graphics: pressing a button's icon and releasing on its label still
  // clicks.
  if (pressClick && FindHandler<IPointerClickHandler>(TopmostHit(event.position)) == pressClick)
    Execute<IPointerClickHandler>(pressClick, [&](IPointerClickHandler& h) { h.OnPointerClick(event); });
}

void UiSystem::RaycastAll(glm::vec2 screenPoint, std::vector<RaycastResult>& out) {
  out.clear();
  _traversal.Run(_world, [&](const GraphicVisit& v) {
    if (v.raycastable && v.graphic.raycastTarget && v.graphic.HitTest(screenPoint))
      out.push_back({&v.graphic, &v.graphic.Object()});
  });
  std::reverse(out.begin(), out.end());
}

SceneObject* UiSystem::TopmostHit(glm::vec2 screenPoint) {
  RaycastAll(screenPoint, _hits);
  return _hits.empty() ? nullptr : _hits.front().object;
}

bool UiSystem::IsPointerOverUi(glm::vec2 screenPoint) { return TopmostHit(screenPoint) != nullptr; }
bool UiSystem::IsPointerOverUi() { return IsPointerOverUi(_pointer.position); }

void UiSystem::Render(World&) {
  Layout();
  _laidOutFrame = _world.GetClock().FrameCount();
}

const DrawList& UiSystem::DrawListForFrame(float pixelScale) {
  const uint64_t frame = _world.GetClock().FrameCount();
  if (_builtFrame == frame && _pixelScale == pixelScale) return _drawList;
  if (_laidOutFrame != frame) Layout();
  // Set before filling, since graphics can read PixelScale() while they are populated.
  _pixelScale = pixelScale;
  return FillDrawList();
}

const DrawList& UiSystem::BuildDrawList() {
  Layout();
  _pixelScale = 1.0f;
  return FillDrawList();
}

const DrawList& UiSystem::FillDrawList() {
  // Drawing changes no rectangle either, so each works out its parent's frame once.
  const UiRect::LayoutPass pass;
  _builtFrame = _world.GetClock().FrameCount();
  _drawList.Clear();
  DrawListWriter writer(_drawList, static_cast<float>(_world.GetScreen().height));
  // Populate must not start a hit test on this system: that would refill the traversal's canvas
  // list while this walk is looping over it.
  _traversal.Run(_world, [&](const GraphicVisit& v) {
    Color color = v.graphic.color * v.graphic.Tint();
    color.a *= v.alpha;
    // RaycastAll has no such alpha check of its own.
    if (color.a <= 0.0f) return;
    writer.SetMatrix(v.matrix);
    v.graphic.Populate(writer, color);
  });
  return _drawList;
}

}  // namespace rs::ui
