#pragma once
// The player's side of a fight built in code: the player root at the origin facing -z, with the
// camera at eye height and the camera aim turning the root; a floor; and the stage's targets
// spawned from their real templates through the container, as a level does.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/composition/runtime_systems.h"
#include "game/content/signals/game_signals.h"
#include "game/world/player/player_camera_controller.h"
#include "game/world/player_health/player_health_controller.h"
#include "game/world/target/base_entity.h"
#include "game/world/target/target_templates.h"
#include "platform/core/world.h"
#include "platform/di/container.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/layers.h"
#include "platform/random/random.h"
#include "platform/render/camera.h"
#include "support/floor.h"
#include "support/level_container.h"

namespace game::test {

// A power of two, so frame times add up exactly.
inline constexpr float kFrame = 1.0f / 64.0f;
inline constexpr float kEyeHeight = 1.6f;

inline float AngleDegrees(const glm::vec3& a, const glm::vec3& b) {
  return glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)));
}

struct PlayerRig {
  rs::World world;
  std::unique_ptr<rs::di::Container> container;
  rs::Transform* root = nullptr;
  rs::Camera* camera = nullptr;
  PlayerCameraController* aim = nullptr;

  PlayerRig() {
    rs::Random::Shared().Seed(7);
    AddRuntimeSystems(world);
    RegisterTargetTemplates(world.Templates(), ShippedTargetTuning());
    world.BeginBatch();
    rs::testing::MakeFloor(world, 100.0f);
    rs::SceneObject& player = world.CreateObject("Player");
    root = &player.GetTransform();
    player.AddComponent<PlayerHealthController>();
    aim = &player.AddComponent<PlayerCameraController>();
    aim->playerRoot = rs::TransformRef(root);
    rs::SceneObject& eye = world.CreateObject("MainCamera", root);
    eye.GetTransform().SetLocalPosition({0, kEyeHeight, 0});
    camera = &eye.AddComponent<rs::Camera>();
    container = game::testing::BuildLevelContainer<PlayerHealthController>(world, {});
    world.EndBatch();
  }

  // "Enemy", "Chest", "Safe", ... standing at `position`.
  template <typename T = BaseEntity>
  T& Spawn(const std::string& name, const glm::vec3& position) {
    rs::SceneObject* object = container->Spawn(name);
    object->GetTransform().SetPosition(position);
    return *object->GetComponent<T>();
  }

  void Focus(const std::vector<BaseEntity*>& entities) { aim->SetEntityFocusList(entities); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame(kFrame);
  }
  void Run(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

  glm::vec3 Forward() const { return root->Forward(); }
  // How far the view is from looking at `point` from the player root.
  float DegreesFrom(const glm::vec3& point) const { return AngleDegrees(Forward(), point - root->Position()); }
  bool OnScreen(const glm::vec3& point) const {
    const float x = camera->WorldToViewportPoint(point).x;
    return x >= 0.0f && x <= 1.0f;
  }
};

}  // namespace game::test
