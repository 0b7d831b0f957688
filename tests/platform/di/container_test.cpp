/*
 * Exercises the service container against a real World. Each test fills the scene, then builds a
 * container holding a scoped Signals, a Counter exposed as IScore and an Entry to start. The
 * Counter must exist before Build, because that is when the scene is searched. Consumer takes its
 * services in Inject and notes in OnCreate whether they had arrived, which lets a test check the
 * order afterwards.
 */
#include "platform/di/container.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log/check.h"
#include "platform/log/log.h"

namespace rs::di {
namespace {

struct Signals : Tracked {
  int raised = 0;
};

struct IScore {
  virtual ~IScore() = default;
  virtual int Score() const = 0;
};

class Counter : public Component, public IScore {
 public:
  int Score() const override { return 7; }
};

// Receives services the way game components do: in Inject, before OnCreate.
class Consumer : public Component {
 public:
  Ref<Signals> signals;
  IScore* score = nullptr;
  bool hadServicesAtCreate = false;
  void Inject(Resolver& r) override {
    signals = r.ResolveRef<Signals>();
    score = r.Resolve<IScore>();
  }

 protected:
  // Recorded here because finding the services set later would not prove that they came before
  // creation.
  void OnCreate() override { hadServicesAtCreate = signals && score; }
};

// The container constructs Entry itself, so Start reaches the running test's vector through this
// pointer, which SetUp points at the fixture's own member.
std::vector<std::string>* gStarts = nullptr;
struct Entry : IStartable {
  void Start() override { gStarts->push_back("entry"); }
};

struct Scope : ::testing::Test {
  World world;
  std::vector<std::string> starts;
  void SetUp() override {
    gStarts = &starts;
    world.Templates().Register("Weapon", [](World& w, Transform* parent) -> SceneObject& {
      SceneObject& o = w.CreateObject("Weapon", parent);
      o.AddComponent<Consumer>();
      return o;
    });
  }
  std::unique_ptr<Container> Build() {
    ContainerBuilder builder(world, world.ActiveSceneId());
    builder.RegisterScoped<Signals>();
    builder.RegisterComponentInHierarchy<Counter>().As<IScore>();
    builder.RegisterEntryPoint<Entry>();
    return builder.Build();
  }
};

TEST_F(Scope, SceneComponentsAreInjectedBeforeTheirCreation) {
  // The batch holds OnCreate back until EndBatch, leaving room for Build and InjectScene; without
  // it Consumer would be created with no services.
  world.BeginBatch();
  world.CreateObject("Counter").AddComponent<Counter>();
  auto& consumer = world.CreateObject("Consumer").AddComponent<Consumer>();
  auto container = Build();
  container->InjectScene();
  world.EndBatch();
  container->StartEntryPoints();
  EXPECT_TRUE(consumer.hadServicesAtCreate);
  EXPECT_EQ(consumer.score->Score(), 7);
  EXPECT_EQ(starts, std::vector<std::string>{"entry"});
}

TEST_F(Scope, ATemplateSpawnedThroughTheResolverIsInjected) {
  world.CreateObject("Counter").AddComponent<Counter>();
  auto container = Build();
  SceneObject& holder = world.CreateObject("Holder");
  // No batch is open here, so Spawn itself has to inject between the template's AddComponent and
  // OnCreate.
  SceneObject* weapon = container->Spawn("Weapon", &holder.GetTransform());
  ASSERT_NE(weapon, nullptr);
  EXPECT_TRUE(weapon->GetComponent<Consumer>()->hadServicesAtCreate);
  EXPECT_EQ(weapon->GetTransform().Parent(), &holder.GetTransform());
}

TEST_F(Scope, ServicesRegisteredUnderAnInterfaceAreNotExposedAsThemselves) {
  world.CreateObject("Counter").AddComponent<Counter>();
  auto container = Build();
  log::Capture capture;
  EXPECT_NE(container->Resolve<IScore>(), nullptr);
  // As<IScore>() replaces the component's own type as the key instead of adding a second one.
  EXPECT_EQ(container->Resolve<Counter>(), nullptr);
  EXPECT_TRUE(capture.Contains("No service registered as"));
}

TEST_F(Scope, TearingTheScopeDownEmptiesReferencesToItsServices) {
  world.CreateObject("Counter").AddComponent<Counter>();
  auto container = Build();
  Ref<Signals> signals = container->ResolveRef<Signals>();
  ASSERT_TRUE(signals);
  container.reset();
  EXPECT_FALSE(signals);
}

TEST_F(Scope, AMissingHierarchyComponentIsReportedAndResolvesToNothing) {
  rs::log::ExpectFaults expected;
  log::Capture capture;
  auto container = Build();
  // The second text accepts other spellings of the unnamed namespace in the type's name.
  EXPECT_TRUE(capture.Contains("No rs::di::(anonymous namespace)::Counter found") ||
              capture.Contains("Counter found in the scene"));
  EXPECT_EQ(container->Resolve<IScore>(), nullptr);
}

}  // namespace
}  // namespace rs::di
