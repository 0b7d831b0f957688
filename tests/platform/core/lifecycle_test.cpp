/*
 * Pins down when a World calls the hooks of its components. Recorders write each hook into a
 * Journal, and the tests compare it after batches, frames, changes of activity and destruction.
 * Create and enable run as soon as a component is added, or when the batch around it ends; start,
 * update and late update wait for a frame. Further tests destroy objects after a delay or from
 * inside a hook, and add a component while an update is running.
 */
#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "recorder.h"

namespace rs::test {
namespace {

TEST(Lifecycle, HooksRunInOrderAcrossTheFirstFrames) {
  Journal j;  // outlives the world, whose teardown still records hooks
  World world;
  auto& o = world.CreateObject("a");
  o.AddComponent<Recorder>(j, "a");
  // No frame has run yet: AddComponent itself calls these two hooks. The second frame below adds
  // only update and late, as start runs once.
  EXPECT_EQ(j, (Journal{"a:create", "a:enable"}));
  world.Frame(kFrame);
  world.Frame(kFrame);
  EXPECT_EQ(j, (Journal{"a:create", "a:enable", "a:start", "a:update", "a:late", "a:update", "a:late"}));
}

TEST(Lifecycle, AnObjectThatStartsInactiveIsCreatedOnlyWhenActivated) {
  Journal j;  // outlives the world, whose teardown still records hooks
  World world;
  world.BeginBatch();
  auto& parent = world.CreateObject("parent");
  auto& child = world.CreateObject("child", &parent.GetTransform());
  // The child itself is never switched off; its parent's state alone holds back even its OnCreate,
  // past the end of the batch and through a frame.
  parent.SetActive(false);
  child.AddComponent<Recorder>(j, "child");
  world.EndBatch();
  world.Frame(kFrame);
  EXPECT_TRUE(j.empty());
  EXPECT_FALSE(child.ActiveInHierarchy());

  parent.SetActive(true);
  EXPECT_EQ(j, (Journal{"child:create", "child:enable"}));
  world.Frame(kFrame);
  EXPECT_EQ(j.back(), "child:late");

  j.clear();
  parent.SetActive(false);
  // This frame must leave no entry: an inactive child gets neither update nor late.
  world.Frame(kFrame);
  parent.SetActive(true);
  // Created and started once only; enable and disable follow the hierarchy.
  EXPECT_EQ(j, (Journal{"child:disable", "child:enable"}));
}

TEST(Lifecycle, DisabledComponentIsCreatedButNotEnabledOrStarted) {
  Journal j;  // outlives the world, whose teardown still records hooks
  World world;
  world.BeginBatch();
  auto& o = world.CreateObject("o");
  auto& r = o.AddComponent<Recorder>(j, "r");
  // Done inside the batch because AddComponent would otherwise enable the component at once, as
  // the first test shows. Unlike an inactive object, a disabled component still gets its OnCreate.
  r.SetEnabled(false);
  world.EndBatch();
  world.Frame(kFrame);
  EXPECT_EQ(j, (Journal{"r:create"}));
  r.SetEnabled(true);
  world.Frame(kFrame);
  EXPECT_EQ(j, (Journal{"r:create", "r:enable", "r:start", "r:update", "r:late"}));
}

// Answers true to IsCompositionRoot, which puts its OnCreate ahead of the others in the batch.
class Root : public Component {
 public:
  explicit Root(Journal& j) : _j(j) {}
  bool IsCompositionRoot() const override { return true; }

 protected:
  void OnCreate() override { _j.push_back("root:create"); }

 private:
  Journal& _j;
};

TEST(Lifecycle, CompositionRootIsCreatedBeforeEveryOtherComponentOfItsBatch) {
  Journal j;  // outlives the world, whose teardown still records hooks
  World world;
  world.BeginBatch();
  world.CreateObject("first").AddComponent<Recorder>(j, "first");
  auto& holder = world.CreateObject("holder");
  // Added last and on a nested object, so neither the order of adding nor the depth in the
  // hierarchy could put it first.
  world.CreateObject("nested", &holder.GetTransform()).AddComponent<Root>(j);
  world.EndBatch();
  // Stops the test here if entries are missing, since the two reads below need them.
  ASSERT_GE(j.size(), 2u);
  EXPECT_EQ(j[0], "root:create");
  EXPECT_EQ(j[1], "first:create");
}

TEST(Lifecycle, DestroyRunsDisableAndDestroyAtOnceAndEmptiesRefs) {
  Journal j;  // outlives the world, whose teardown still records hooks
  World world;
  auto& parent = world.CreateObject("parent");
  auto& child = world.CreateObject("child", &parent.GetTransform());
  child.AddComponent<Recorder>(j, "child");
  Ref<SceneObject> childRef(&child);
  world.Frame(kFrame);
  j.clear();

  world.Destroy(parent);
  EXPECT_EQ(j, (Journal{"child:disable", "child:destroy"}));
  EXPECT_FALSE(childRef);
  EXPECT_EQ(world.FindObject("child"), nullptr);
  // The hooks already ran inside Destroy; the frame that drops the objects must not run them
  // again, so the journal stays at two entries.
  world.Frame(kFrame);
  EXPECT_EQ(j.size(), 2u);
  EXPECT_EQ(world.LiveObjectCount(), 0u);
}

TEST(Lifecycle, DestroyAfterADelayUsesTheGameClock) {
  World world;
  auto& o = world.CreateObject("o");
  Ref<SceneObject> ref(&o);
  world.GetClock().SetTimeScale(0.5f);
  world.Destroy(o, 1.0f);
  for (int i = 0; i < 110; ++i) world.Frame(kFrame);  // 1.83 s real, 0.92 s game
  EXPECT_TRUE(ref);
  // Now 122 frames have run: 2.03 s real and 1.02 s game, just past the delay of 1. Counted in
  // real time, the object would have gone after about 60 frames.
  for (int i = 0; i < 12; ++i) world.Frame(kFrame);
  EXPECT_FALSE(ref);
}

// Destroys a target (or itself) from a chosen hook.
class Destroyer : public Component {
 public:
  enum class When { Start, Update, LateUpdate };
  Destroyer(When when, Ref<SceneObject> target) : _when(when), _target(target) {}
  // Lets the test see that a Destroyer whose target is another object keeps being updated.
  int updates = 0;

 protected:
  void Start() override { Maybe(When::Start); }
  void Update() override {
    ++updates;
    Maybe(When::Update);
  }
  void LateUpdate() override { Maybe(When::LateUpdate); }

 private:
  void Maybe(When when) {
    if (when != _when) return;
    // The Ref is empty once the target is destroyed, so later calls of the same hook do nothing.
    if (SceneObject* t = _target.Get()) GetWorld().Destroy(*t);
  }
  When _when;
  Ref<SceneObject> _target;
};

TEST(Lifecycle, DestroyingObjectsFromInsideHooksIsSafe) {
  for (auto when : {Destroyer::When::Start, Destroyer::When::Update, Destroyer::When::LateUpdate}) {
    Journal j;  // outlives the world, whose teardown still records hooks
    World world;
    auto& victim = world.CreateObject("victim");
    victim.AddComponent<Recorder>(j, "victim");
    // Created between the two objects that get destroyed, so a world that loses its place when a
    // neighbour goes would skip one of this object's updates.
    auto& self = world.CreateObject("self");
    auto& killer = self.AddComponent<Destroyer>(when, Ref<SceneObject>(&victim));
    auto& suicide = world.CreateObject("suicide");
    suicide.AddComponent<Destroyer>(when, Ref<SceneObject>(&suicide));
    world.Frame(kFrame);
    world.Frame(kFrame);
    // The last entry is the destruction, so no hook reached the victim afterwards, in that frame
    // or the next.
    EXPECT_EQ(j.back(), "victim:destroy");
    EXPECT_EQ(world.FindObject("victim"), nullptr);
    EXPECT_EQ(world.FindObject("suicide"), nullptr);
    EXPECT_EQ(killer.updates, 2);
  }
}

TEST(Lifecycle, ComponentAddedDuringUpdateStartsBeforeItsFirstUpdateNextFrame) {
  struct Adder : Component {
    Journal* j;
    explicit Adder(Journal& journal) : j(&journal) {}
    bool added = false;
    void Update() override {
      // Create and enable run inside this call, but the new component gets no start, update or
      // late in the current frame, although the late updates are still to come.
      if (!added) Object().AddComponent<Recorder>(*j, "late");
      added = true;
    }
  };
  Journal j;  // outlives the world, whose teardown still records hooks
  World world;
  world.CreateObject("o").AddComponent<Adder>(j);
  world.Frame(kFrame);
  EXPECT_EQ(j, (Journal{"late:create", "late:enable"}));
  world.Frame(kFrame);
  EXPECT_EQ(j, (Journal{"late:create", "late:enable", "late:start", "late:update", "late:late"}));
}

}  // namespace
}  // namespace rs::test
