/*
 * Fixture for prop tests: the constructor fills the world with systems and templates, a test
 * spawns props and places targets, then Run steps the world and the test reads what each target
 * recorded. Objects belong to the world, so the references handed out are good only while it keeps
 * the object.
 */
#pragma once
// A headless scene with every runtime system and the prop templates, stepped in frames of one
// physics step, plus a damageable that records what hits it.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "game/scope/runtime_systems.h"
#include "game/target/destructible/prop_templates.h"
#include "game/target/i_damageable.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/random/random.h"

namespace game::testing {

inline constexpr float kFrame = 0.02f;

// Each hit appends to both lists, so hits[i] and sources[i] describe the same call. A hit with no
// source is stored as an empty name, which keeps the two in step.
class RecordingDamageable : public rs::Component, public IDamageable {
 public:
  std::vector<int> hits;
  std::vector<std::string> sources;
  void TakeDamage(int damage, rs::SceneObject* source) override {
    hits.push_back(damage);
    sources.push_back(source ? source->Name() : "");
  }
  int SourceObjectHash() const override { return static_cast<int>(Slot()); }
};

class PropScene : public ::testing::Test {
 protected:
  PropScene() {
    // Reseeding the shared generator for each test gives it the same starting point, whichever
    // tests ran before it.
    rs::Random::Shared().Seed(77);
    AddRuntimeSystems(world);
    RegisterPropTemplates(world.Templates());
  }

  rs::SceneObject& Spawn(const std::string& name, const glm::vec3& position = glm::vec3(0.0f)) {
    rs::SceneObject* object =
        world.Spawn(name, nullptr, [&](rs::SceneObject& root) { root.GetTransform().SetPosition(position); });
    EXPECT_NE(object, nullptr) << name;
    return *object;
  }
  // T must sit on the spawned root itself, as the result is dereferenced without a check.
  template <typename T>
  T& SpawnWith(const std::string& name, const glm::vec3& position = glm::vec3(0.0f)) {
    return *Spawn(name, position).GetComponent<T>();
  }
  RecordingDamageable& Target(const std::string& name, const glm::vec3& position) {
    rs::SceneObject& object = world.CreateObject(name);
    object.GetTransform().SetPosition(position);
    object.AddComponent<rs::physics::BoxCollider>();
    return object.AddComponent<RecordingDamageable>();
  }
  void Run(float seconds) {
    // Rounds to the nearest frame, so a quotient just under a whole number does not lose one: 0.5
    // s is 25 frames.
    const int frames = static_cast<int>(seconds / kFrame + 0.5f);
    for (int i = 0; i < frames; ++i) world.Frame(kFrame);
  }

  rs::World world;
};

}  // namespace game::testing
