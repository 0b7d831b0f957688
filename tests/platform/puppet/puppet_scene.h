#pragma once
// A floor, a stand-in animated skeleton with the humanoid bone names, and a puppet built on it.
#include <cmath>

#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/layers.h"
#include "platform/physics/physics_system.h"
#include "platform/puppet/humanoid_builder.h"

namespace rs::puppet::test {

inline constexpr float kFrame = 1.0f / 60.0f;

// Swings the legs and arms in opposite phase and carries the skeleton forward (-z), like a walk.
class TestWalk : public Component {
 public:
  float speed = 1.0f;
  float swing = 0.5f;  // radians

 protected:
  void Update() override {
    const float dt = GetWorld().GetClock().DeltaTime();
    _phase += dt * 2.0f * 3.14159265f;
    Transform& t = GetTransform();
    t.SetPosition(t.Position() + glm::vec3(0, 0, -speed * dt));
    const float a = swing * std::sin(_phase);
    Turn("UpperLeg.L", a);
    Turn("UpperLeg.R", -a);
    Turn("UpperArm.L", -a);
    Turn("UpperArm.R", a);
  }

 private:
  void Turn(const char* bone, float angle) {
    GetTransform().FindDeep(bone)->SetLocalRotation(glm::angleAxis(angle, glm::vec3(1, 0, 0)));
  }
  float _phase = 0.0f;
};

struct PuppetScene {
  World world;
  physics::PhysicsSystem& physics = world.AddSystem<physics::PhysicsSystem>();
  SceneObject* skeleton = nullptr;
  SceneObject* enemy = nullptr;
  Puppet* puppet = nullptr;

  explicit PuppetScene(const HumanoidPuppetOptions& options = {}, bool withFloor = true) {
    if (withFloor) {
      SceneObject& floor = world.CreateObject("Floor");
      floor.SetLayer(physics::kFloorLayer);
      floor.GetTransform().SetPosition({0, -0.5f, 0});
      floor.AddComponent<physics::BoxCollider>().SetSize({100, 1, 100});
    }
    enemy = &world.CreateObject("Enemy");
    skeleton = &world.CreateObject("Character", &enemy->GetTransform());
    Transform& root = skeleton->GetTransform();
    Transform& hips = Bone("Hips", root, {0, 0.95f, 0});
    Transform& spine = Bone("Spine", hips, {0, 0.15f, 0});
    Bone("Head", spine, {0, 0.45f, 0});
    for (float side : {-1.0f, 1.0f}) {
      const char* s = side < 0 ? ".L" : ".R";
      Transform& upperArm = Bone(std::string("UpperArm") + s, spine, {0.2f * side, 0.35f, 0});
      Bone(std::string("LowerArm") + s, upperArm, {0, -0.3f, 0});
      Transform& upperLeg = Bone(std::string("UpperLeg") + s, hips, {0.1f * side, -0.05f, 0});
      Bone(std::string("LowerLeg") + s, upperLeg, {0, -0.42f, 0});
    }
    SceneObject& ragdoll = world.CreateObject("Puppet", &enemy->GetTransform());
    puppet = BuildHumanoidPuppet(ragdoll, root, options);
  }

  Transform& Bone(const std::string& name, Transform& parent, const glm::vec3& local) {
    SceneObject& o = world.CreateObject(name, &parent);
    o.GetTransform().SetLocalPosition(local);
    return o.GetTransform();
  }

  // Whole frames covering `seconds` of game time at the clock's time scale.
  void Run(float seconds, float frame = kFrame) {
    const float scale = world.GetClock().TimeScale();
    const int frames = static_cast<int>(seconds / (frame * scale) + 0.5f);
    for (int i = 0; i < frames; ++i) world.Frame(frame);
  }

  float MaxSpeed() const {
    float speed = 0.0f;
    for (const Muscle& m : puppet->muscles) speed = std::max(speed, glm::length(m.rigidBody->Velocity()));
    return speed;
  }
  // The lowest point of any body's capsule centre line minus its radius would be work; the
  // centres of mass staying above the floor is what falling through would break.
  float LowestCentre() const {
    float lowest = 1e9f;
    for (const Muscle& m : puppet->muscles) lowest = std::min(lowest, m.rigidBody->WorldCenterOfMass().y);
    return lowest;
  }
  float LargestPoseError() const {
    float error = 0.0f;
    for (const Muscle& m : puppet->muscles)
      error = std::max(error, glm::distance(m.transform->Position(), m.target->Position()));
    return error;
  }
};

}  // namespace rs::puppet::test
