#pragma once
// A headless scene with every runtime system and the prop templates, stepped in frames of one
// physics step, plus a damageable that records what hits it and shots cast as a projectile's.
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string>
#include <vector>

#include "game/composition/runtime_systems.h"
#include "game/world/damage/i_damageable.h"
#include "game/world/props/prop_templates.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/layers.h"
#include "platform/physics/physics_system.h"
#include "platform/random/random.h"
#include "support/floor.h"

namespace game::testing {

inline constexpr float kFrame = 0.02f;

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
    rs::Random::Shared().Seed(77);
    AddRuntimeSystems(world);
    RegisterPropTemplates(world.Templates());
  }

  rs::SceneObject& Spawn(const std::string& name, const glm::vec3& position = glm::vec3(0.0f), float yaw = 0.0f) {
    rs::SceneObject* object = world.Spawn(name, nullptr, [&](rs::SceneObject& root) {
      root.GetTransform().SetPositionAndRotation(position, glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)));
    });
    EXPECT_NE(object, nullptr) << name;
    return *object;
  }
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
  // The ground props stand on, on the "Floor" layer.
  void Floor() { rs::testing::MakeFloor(world); }
  // A shot as a projectile deals it: a ray from `from` towards `to`, and the damage to the
  // nearest damageable on the collider it hits or above it, from a bullet at the hit point.
  // The name of the object hit, "" when nothing was.
  std::string Shoot(const glm::vec3& from, const glm::vec3& to, int damage = 1) {
    rs::physics::RaycastHit hit;
    auto* physics = world.FindSystem<rs::physics::PhysicsSystem>();
    if (!physics->Raycast(from, glm::normalize(to - from), glm::distance(from, to) + 5.0f, hit)) return "";
    rs::SceneObject& struck = hit.collider->Object();
    rs::SceneObject& bullet = world.CreateObject("Bullet");
    bullet.GetTransform().SetPosition(hit.point);
    if (IDamageable* damageable = struck.GetComponentInParent<IDamageable>()) damageable->TakeDamage(damage, &bullet);
    world.Destroy(bullet);
    return struck.Name();
  }
  void Run(float seconds) {
    const int frames = static_cast<int>(seconds / kFrame + 0.5f);
    for (int i = 0; i < frames; ++i) world.Frame(kFrame);
  }

  rs::World world;
};

}  // namespace game::testing
