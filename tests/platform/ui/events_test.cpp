/*
 * Builds small widget trees on the fixture's canvas and checks which graphic a point hits and
 * which component then receives the press, release or click. The fixture tests move the pointer
 * with Press, Hold and Release; each runs one whole world frame, so an expectation reads the state
 * left after the UI system has handled that step. Points are screen pixels with y growing upward.
 * The last test does without the fixture and plays a timed script through the input system,
 * covering the path from input source to widget.
 */
#include "platform/input/input_system.h"
#include "platform/input/scripted_input_source.h"
#include "ui_fixture.h"

namespace rs::ui::test {
namespace {

using HitTest = UiFixture;
using PointerDelivery = UiFixture;

// Relies on RaycastAll listing hits from front to back, so the first one is the topmost. A miss
// gives an empty string, which the tests can compare like any name.
const char* TopName(UiSystem& ui, glm::vec2 p) {
  std::vector<RaycastResult> hits;
  ui.RaycastAll(p, hits);
  return hits.empty() ? "" : hits.front().object->Name().c_str();
}

TEST_F(HitTest, TopmostIsTheLastSiblingAndChildrenAboveParents) {
  Image& back = MakeImage("back", {100, 100}, {500, 500});
  MakeImage("front", {300, 300}, {700, 700});
  MakeImage("child", {150, 150}, {200, 200}, &back.Object());
  // (400, 400) lies in both back and front, (175, 175) in back and child, (250, 250) in back
  // alone, because child ends at 200 and front starts at 300.
  EXPECT_STREQ(TopName(ui, {400, 400}), "front");
  EXPECT_STREQ(TopName(ui, {175, 175}), "child");
  EXPECT_STREQ(TopName(ui, {250, 250}), "back");
  EXPECT_STREQ(TopName(ui, {800, 800}), "");

  std::vector<RaycastResult> hits;
  ui.RaycastAll({175, 175}, hits);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[1].object->Name(), "back");

  // A canvas of higher sort order lies above one created earlier.
  SceneObject& overlay = world.CreateObject("Overlay");
  overlay.AddComponent<Canvas>().sortOrder = 5;
  // With a null parent MakeImage puts the image under the fixture's canvas, so it has to be moved
  // to the overlay afterwards.
  MakeImage("overlay image", {0, 0}, {300, 300}, nullptr).Object().GetTransform().SetParent(&overlay.GetTransform());
  // At 10 against the overlay's 5 the fixture's canvas wins although it was created first; at 0 it
  // loses. Sort order is therefore weighed before creation order.
  canvas->sortOrder = 10;
  EXPECT_STREQ(TopName(ui, {175, 175}), "child");
  canvas->sortOrder = 0;
  EXPECT_STREQ(TopName(ui, {175, 175}), "overlay image");
}

TEST_F(HitTest, SkipsWhatCannotTakeAPress) {
  // Each case hides the front image from hits in one way; the back image is then the top.
  struct Case {
    const char* name;
    // The lambdas in the table capture nothing, which is what lets them convert to this plain
    // function pointer.
    void (*hide)(Image& front, CanvasGroup& group);
  };
  const Case cases[] = {
      {"not a raycast target", [](Image& f, CanvasGroup&) { f.raycastTarget = false; }},
      {"group does not block raycasts", [](Image&, CanvasGroup& g) { g.blocksRaycasts = false; }},
      {"object inactive", [](Image& f, CanvasGroup&) { f.Object().SetActive(false); }},
      {"graphic disabled", [](Image& f, CanvasGroup&) { f.SetEnabled(false); }},
  };
  for (const Case& c : cases) {
    // Each case builds its own tree and destroys it at the end, so no image of one case is left
    // for the next one's raycast. The root is stretched over the whole canvas.
    SceneObject* root = &world.CreateObject(c.name, &canvasObject->GetTransform());
    UiRect& rootRect = root->AddComponent<UiRect>();
    rootRect.SetAnchors({0, 0}, {1, 1});
    rootRect.SetSizeDelta({0, 0});
    MakeImage("back", {0, 0}, {200, 200}, root);
    // The front image sits under a group of its own, so the group affects it alone.
    SceneObject& holder = world.CreateObject("holder", &root->GetTransform());
    holder.AddComponent<UiRect>();
    CanvasGroup& frontGroup = holder.AddComponent<CanvasGroup>();
    // MakeImage subtracts the holder's own corner, so front covers 0 to 200 on screen wherever the
    // holder's default rectangle lies.
    Image& front = MakeImage("front", {0, 0}, {200, 200}, &holder);
    // Checking front before hiding it shows that the change to back comes from the case and not
    // from the setup.
    EXPECT_STREQ(TopName(ui, {100, 100}), "front") << c.name;
    c.hide(front, frontGroup);
    EXPECT_STREQ(TopName(ui, {100, 100}), "back") << c.name;
    world.Destroy(*root);
    Step();
  }
}

TEST_F(HitTest, PointerOverUiFollowsThePointer) {
  MakeImage("button", {0, 0}, {200, 200});
  Hold({100, 100});
  EXPECT_TRUE(ui.IsPointerOverUi());
  Hold({500, 500});
  EXPECT_FALSE(ui.IsPointerOverUi());
}

TEST_F(PointerDelivery, ReleaseGoesToThePressedWidgetWherever) {
  Image& slot = MakeImage("slot", {0, 0}, {200, 200});
  PointerProbe& probe = slot.Object().AddComponent<PointerProbe>();
  MakeImage("other", {400, 400}, {600, 600}).Object().AddComponent<PointerProbe>();

  Press({100, 100});
  EXPECT_EQ(probe.downs, 1);
  Hold({900, 900});
  // The release still goes to slot, which took the press, and carries the release position. It
  // gives no click because the pointer is no longer over slot, and the widget under it hears
  // nothing.
  Release({500, 500});  // over another widget
  EXPECT_EQ(probe.ups, 1);
  EXPECT_EQ(probe.lastUp, glm::vec2(500, 500));
  EXPECT_EQ(probe.clicks, 0);
  EXPECT_EQ(world.FindObject("other")->GetComponent<PointerProbe>()->ups, 0);

  // Press and release over the widget: a click; a press on nothing reaches no one.
  Press({50, 50});
  Release({60, 60});
  EXPECT_EQ(probe.clicks, 1);
  Press({900, 900});
  Release({100, 100});
  // Both counts stand at 2 from the two earlier presses on slot. The last press at (900, 900) hit
  // nothing, so its release over slot has no receiver.
  EXPECT_EQ(probe.downs, 2);
  EXPECT_EQ(probe.ups, 2);
}

TEST_F(PointerDelivery, PressBubblesToTheNearestHandlerAbove) {
  Image& card = MakeImage("card", {0, 0}, {400, 400});
  PointerProbe& probe = card.Object().AddComponent<PointerProbe>();
  // The icon is the topmost hit at (150, 150) but has no handler, so the event climbs to the card.
  // The release over the icon also counts as a click on the card.
  MakeImage("icon", {100, 100}, {200, 200}, &card.Object());
  Press({150, 150});
  Release({150, 150});
  EXPECT_EQ(probe.downs, 1);
  EXPECT_EQ(probe.clicks, 1);
}

TEST_F(PointerDelivery, ButtonClicksOnlyWhenReleasedOverItself) {
  Image& image = MakeImage("button", {0, 0}, {200, 200});
  Button& button = image.Object().AddComponent<Button>();
  int clicks = 0;
  button.onClick.Subscribe(this, nullptr, [&clicks] { ++clicks; });

  Press({100, 100});
  EXPECT_TRUE(button.IsPressed());
  Release({100, 100});
  EXPECT_FALSE(button.IsPressed());
  EXPECT_EQ(clicks, 1);

  Press({100, 100});
  Release({700, 700});
  EXPECT_EQ(clicks, 1);
  // The pressed state ends with any release, even one far away that gives no click.
  EXPECT_FALSE(button.IsPressed());

  // Pressed elsewhere and released over the button: no click either.
  Press({700, 700});
  Release({100, 100});
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerDelivery, NonInteractableButtonIgnoresPressesButStillCoversWhatIsBelow) {
  Image& below = MakeImage("below", {0, 0}, {400, 400});
  PointerProbe& probe = below.Object().AddComponent<PointerProbe>();
  Image& image = MakeImage("button", {0, 0}, {200, 200});
  Button& button = image.Object().AddComponent<Button>();
  int clicks = 0;
  button.onClick.Subscribe(this, nullptr, [&clicks] { ++clicks; });

  struct Case {
    const char* name;
    bool buttonInteractable, groupInteractable;
  };
  // The group sits on the button's own object. The button takes presses only when its own flag and
  // the group's flag are both set, so each case clears just one.
  CanvasGroup& group = image.Object().AddComponent<CanvasGroup>();
  for (const Case c : {Case{"button off", false, true}, Case{"group off", true, false}}) {
    button.interactable = c.buttonInteractable;
    group.interactable = c.groupInteractable;
    Press({100, 100});
    EXPECT_FALSE(button.IsPressed()) << c.name;
    Release({100, 100});
    EXPECT_EQ(clicks, 0) << c.name;
    // The probe's image also covers (100, 100) but lies under the button. A disabled button
    // swallows the press; it does not pass it on to a sibling below.
    EXPECT_EQ(probe.downs, 0) << c.name;
    EXPECT_EQ(image.Tint(), button.disabledColor) << c.name;
  }
  // With both flags back on, the same button must press, click and return to its normal colour, so
  // being disabled leaves nothing stuck.
  button.interactable = true;
  group.interactable = true;
  Press({100, 100});
  EXPECT_EQ(image.Tint(), button.pressedColor);
  Release({100, 100});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(image.Tint(), button.normalColor);
}

TEST_F(PointerDelivery, AWidgetGoneBeforeTheReleaseGetsNothing) {
  Image& slot = MakeImage("slot", {0, 0}, {200, 200});
  PointerProbe& probe = slot.Object().AddComponent<PointerProbe>();
  Press({100, 100});
  // The object is switched off between press and release. The release is then dropped, even though
  // the pointer never left the slot's area.
  slot.Object().SetActive(false);
  Release({100, 100});
  EXPECT_EQ(probe.ups, 0);

  slot.Object().SetActive(true);
  Press({100, 100});
  world.Destroy(slot.Object());
  Release({100, 100});  // must not touch the destroyed probe
  Step();
}

TEST(UiWithInput, ScriptedTapsReachWidgetsThroughTheInputSystem) {
  World world;
  auto script = std::make_unique<input::ScriptedInputSource>();
  // A hold dragged off the slot, then a tap elsewhere.
  script->Down(0.05, {100, 100}).Move(0.1, {800, 800}).Up(0.15).Tap(0.3, {900, 1500});
  world.AddSystem<input::InputSystem>(std::move(script));
  // No pointer source is set here, unlike in the fixture, so the pointer has to come from the
  // input system added above.
  UiSystem& ui = world.AddSystem<UiSystem>(world);
  SceneObject& canvas = world.CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  SceneObject& slot = world.CreateObject("slot", &canvas.GetTransform());
  UiRect& rect = slot.AddComponent<UiRect>();
  rect.SetAnchors({0, 0}, {0, 0});
  rect.SetPivot({0, 0});
  rect.SetSizeDelta({200, 200});
  slot.AddComponent<Image>();
  PointerProbe& probe = slot.AddComponent<PointerProbe>();

  bool overUiWhileHeld = false;
  // Thirty frames of 1/60 s make 0.5 s, enough to play the script past its last tap at 0.3 s.
  for (int frame = 0; frame < 30; ++frame) {
    world.Frame(kFrame);
    // The pointer is over the slot only from the press at 0.05 s to the move at 0.1 s, so it is
    // sampled every frame while the press is held and a single true is remembered.
    if (probe.downs == 1 && probe.ups == 0) overUiWhileHeld = overUiWhileHeld || ui.IsPointerOverUi();
  }
  EXPECT_EQ(probe.downs, 1);
  EXPECT_EQ(probe.ups, 1);
  // The script's Up names no position, so the release is reported where the last move left the
  // pointer. The later tap at (900, 1500) misses the slot and changes no count.
  EXPECT_EQ(probe.lastUp, glm::vec2(800, 800));
  EXPECT_EQ(probe.clicks, 0);
  EXPECT_TRUE(overUiWhileHeld);
  EXPECT_FALSE(ui.IsPointerOverUi());
}

}  // namespace
}  // namespace rs::ui::test
